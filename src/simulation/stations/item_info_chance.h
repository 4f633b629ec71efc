// How likely a kind of customer is to want an item.
#pragma once

#include "simulation/stations/item_type.h"

struct IItemInfoChance {
  virtual ~IItemInfoChance() = default;
  virtual float Chance() const = 0;
  virtual ::ItemType ItemType() const = 0;
};

struct ItemInfoChance : IItemInfoChance {
  ::ItemType itemType{};
  float chance = 0;
  FIELDS(itemType, chance)

  float Chance() const override { return chance; }
  ::ItemType ItemType() const override { return itemType; }
};

// A chance is a plain record already, so one type serves design assets and records made in code.
using NewItemInfoChance = ItemInfoChance;
