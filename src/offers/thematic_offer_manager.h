// The thematic offers.
#pragma once

#include "engine/core/task.h"

class ThematicOfferManager {
 public:
  Task<> CheckThematicOfferEvent();
};
