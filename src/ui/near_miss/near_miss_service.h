// The prices and limits of a continue.
#pragma once

#include "engine/core/task.h"

class NearMissService {
 public:
  void ResetRVCount() { NOT_BUILT(); }
  void SetOufOfCustomerConfigSegment() { NOT_BUILT(); }
};
