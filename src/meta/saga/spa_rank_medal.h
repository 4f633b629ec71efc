// The medal that shows the spa rating.
#pragma once

#include "engine/motion/ease.h"
#include "engine/scene/component.h"

class SpaRankMedal : public Component {
 public:
  void Setup(std::function<void()> onClick) { NOT_BUILT(); }
  void SetMedalState(int rank) { NOT_BUILT(); }
  void SetFillBar(float fraction) { NOT_BUILT(); }
  void RefreshFillBar() { NOT_BUILT(); }
  Task<> AnimateBarFill(float target, Ease ease) {
    NOT_BUILT();
    return {};
  }
  void SetAnimation(std::string_view trigger) { NOT_BUILT(); }
  void RefreshVipChanceText() { NOT_BUILT(); }
};
