// One slice of the wheel as the window draws it: its share of the circle, its place in the layout and its reward.
#pragma once

#include "commerce/currency/player_currency_container.h"
#include "data/db/event_rows.h"

struct SliceData {
  float Fill = 0;  // A share of the whole circle, 0 to 1.
  int Index = 0;   // The slice's place in the layout's rewardIds.
  WheelRarity Rarity = WheelRarity::Common;
  PlayerCurrencyContainer Reward;
};
