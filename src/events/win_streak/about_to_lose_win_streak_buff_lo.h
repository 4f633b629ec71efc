// Warns that giving up would cost the win streak's buffs.
#pragma once

#include "engine/scene/component.h"

class AboutToLoseWinStreakBuffLO : public Component {
 public:
  bool CanShow() const {
    NOT_BUILT();
    return {};
  }
  void Setup() { NOT_BUILT(); }
};
