// Names one thing that the shop sells; the key of the shop commerce table.
#pragma once

#include <compare>

#include "engine/core/fields.h"

ENUM(ProductType, None, Coins, Gems, Energy, SpecialOffer, TieredOffer, LotteryWheelSpin, SpecialEvent, BingoToken,
     Chest, GoldenCurrency, ChainedOffer, ScheduledOffer);

struct CommerceTarget {
  ProductType type = ProductType::None;
  int32_t target = 0;
  int64_t subTarget = 0;  // A tier, an offer id or a pack variant.
  FIELDS(type, target, subTarget)

  static CommerceTarget None() { return {}; }
  auto operator<=>(const CommerceTarget&) const = default;
  int CompareTo(const CommerceTarget& other) const { return (*this > other) - (*this < other); }
};
