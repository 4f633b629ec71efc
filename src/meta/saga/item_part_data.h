// The parts of one item that were held before a reward, and those that it adds.
#pragma once

#include "commerce/currency/player_currency.h"

struct ItemPartData {
  PlayerCurrency StartingItemPart;
  PlayerCurrency GainedItemPart;
};
