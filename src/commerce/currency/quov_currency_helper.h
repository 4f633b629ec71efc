// How the publisher's analytics group the currencies.
#pragma once

#include "commerce/currency/currency_type.h"

namespace QuovCurrencyHelper {

ENUM(Group, item, virtualCurrency, realCurrency);
ENUM(Type, none, hard, soft, troop_upgrade, entry_cost, chest, booster, unit);

struct QuovCurrency {
  Group group;
  Type type;
  std::string name;
};

inline QuovCurrency TransformToAnalyticsCurrency(CurrencyType currency) {
  switch (currency) {
    case CurrencyType::Coins: return {Group::virtualCurrency, Type::soft, "coins"};
    case CurrencyType::Gems: return {Group::virtualCurrency, Type::hard, "gems"};
    case CurrencyType::Energy: return {Group::item, Type::entry_cost, "energy"};
    // A currency without a case of its own lands here: it counts as an item of no type and is
    // reported under its enumerator's name, so a new currency gets a valid entry before anyone
    // groups it.
    default: return {Group::item, Type::none, EnumName(currency)};
  }
}

}  // namespace QuovCurrencyHelper
