// A reward given as a whole: loose items, a box, or a bundle of item parts.
#pragma once

#include "commerce/currency/player_currency.h"

struct PlayerCurrencyContainer {
  MEMBER_ENUM(ContainerType, None, Box, ItemPart);

  ContainerType Type = ContainerType::None;
  int32_t SubType = 0;
  std::vector<PlayerCurrency> Items;
  FIELDS(Type, SubType, Items)

  bool operator==(const PlayerCurrencyContainer&) const = default;

  int64_t Amount() const {
    int64_t total = 0;
    for (const PlayerCurrency& item : Items) total += item.count;
    return total;
  }
};
