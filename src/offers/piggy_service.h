// The piggy bank's gems.
#pragma once

#include "engine/core/task.h"

class PiggyService {
 public:
  bool IsPiggyActive(bool checkFull) const {
    NOT_BUILT();
    return {};
  }
  bool checkUpdateVersion = false;
  void Reset() { NOT_BUILT(); }
  void OnPurchaseHandled(const std::string& reasonSource) { NOT_BUILT(); }
  void AddVictory() { NOT_BUILT(); }
  void TryCheckPiggyPopupCooldown() { NOT_BUILT(); }
};
