// The game's side of store purchases.
#pragma once

#include "engine/core/task.h"

class Main;

class IAPHandler {
 public:
  void Init(Ref<Main> main) { NOT_BUILT(); }
  void InitIAP(bool restore) { NOT_BUILT(); }
  void Update(float dtSec) { NOT_BUILT(); }
  void CheckAdditionalIAP() { NOT_BUILT(); }
  bool IsProcessingIAP() const {
    NOT_BUILT();
    return {};
  }
};
