// Names the icons of currencies.
#pragma once

#include "commerce/currency/currency_type.h"

std::string CurrencyAddress(CurrencyType type, int32_t sagaMapId, int32_t currencyId, int32_t currencyVersion,
                            bool shop_currency);
