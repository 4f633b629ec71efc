// The catalogue of offers.
#pragma once

#include "engine/core/task.h"

class RawOfferDataProvider {
 public:
  Task<> RefreshOccasionData() {
    NOT_BUILT();
    return {};
  }
  void DoTick(float dtSec) { NOT_BUILT(); }
  void OnAppResume() { NOT_BUILT(); }
};
