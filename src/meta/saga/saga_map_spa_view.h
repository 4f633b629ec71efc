// A spa's pin on the saga map.
#pragma once

#include "engine/core/task.h"
#include "engine/scene/component.h"

class SagaMapSpaView : public Component {
 public:
  Task<> AnimateSpaUnlocked() {
    NOT_BUILT();
    return {};
  }
  void ShowUnlockSpaCharacter(bool show) { NOT_BUILT(); }
  void ShowUnlockedSpaView() { NOT_BUILT(); }

  int spaId = 0;
};
