// What the staff carry.
#pragma once

#include "engine/core/task.h"

class InventoryService {
 public:
  void DoInitialize() { NOT_BUILT(); }
};
