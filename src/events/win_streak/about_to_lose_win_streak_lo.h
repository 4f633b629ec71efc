// Warns that giving up would end the win streak.
#pragma once

#include "engine/scene/component.h"

class AboutToLoseWinStreakLO : public Component {
 public:
  bool CanShow() const {
    NOT_BUILT();
    return {};
  }
  void Setup() { NOT_BUILT(); }
};
