// Names the icons of currencies, and relates currencies to boosters.
#pragma once

#include "commerce/currency/currency_type.h"
#include "ui/prelevel/boost.h"

// The variants of the art.
inline constexpr int DefaultCurrencyVersion = 1;
inline constexpr int OfferCurrencyVersion = 2;
inline constexpr int LotteryWheelCurrencyVersion = 3;

// Empty for a type that has no icon of this family.
std::string CurrencyAddress(CurrencyType type, int32_t sagaMapId, int32_t currencyId, int32_t currencyVersion,
                            bool shop_currency);
// Its count is a duration, in which the thing can be used without limit.
bool IsUnlimited(CurrencyType type);
Boost ToBoost(CurrencyType type);
