// The strip of levels up to the event spa's next checkpoint.
#pragma once

#include "engine/scene/component.h"

class TimeLimitedSpaLevelProgressView : public Component {
 public:
  void Setup(int currLevel, bool isLevelPassed) { NOT_BUILT(); }
  Task<> ShowAboutToLoseProgressAnimation() {
    NOT_BUILT();
    return {};
  }
};
