// What a kindness gives back to a customer's patience.
#pragma once

#include "engine/core/fields.h"

struct PatienceReward {
  float hearts = 0;
  float extraSeconds = 0;
  FIELDS(hearts, extraSeconds)
};
