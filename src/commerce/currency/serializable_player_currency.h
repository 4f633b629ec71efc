// An amount of a currency in the form that the save and the remote configuration store.
#pragma once

#include "commerce/currency/currency_type.h"

struct SerializablePlayerCurrency {
  CurrencyType Type{};
  int64_t Amount = 0;
  int32_t TargetId = 0;  // The item, for currencies that are items.
  FIELDS(Type, Amount, TargetId)

  bool operator==(const SerializablePlayerCurrency&) const = default;
};
