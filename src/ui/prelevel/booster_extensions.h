// What goes with each booster: its currencies, its texts and the word in its sprites' names.
#pragma once

#include "commerce/currency/currency_type.h"
#include "ui/prelevel/boost.h"

// Anything but the three boosters gives None, or an empty text.
CurrencyType ToCurrency(Boost boost, bool infinite = false);
std::string GetAddress(Boost boost);
std::string GetString(Boost boost);
std::string GetDescription(Boost boost);
std::string GetBoosterHintTip(Boost boost);
