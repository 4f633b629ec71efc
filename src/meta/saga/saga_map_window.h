// The saga map.
#pragma once

#include "meta/saga/level_info_data.h"
#include "meta/saga/saga_map_chest_view.h"
#include "ui/hub/ui_view.h"

class SagaMapWindow : public UIView {
 public:
  void ResetMap() { NOT_BUILT(); }
  OptionalRef<class SagaMapScroller> mapScroller;
  Task<> FocusOnLevel(LevelInfoData levelInfo) {
    NOT_BUILT();
    return {};
  }
  Ref<class SagaMapChestView> GetChestView(int chestId) const {
    NOT_BUILT();
    return {};
  }
  void HideLevelViews(int length) { NOT_BUILT(); }
  Task<> AnimateLevelViews(int length) {
    NOT_BUILT();
    return {};
  }
  float focusTime = 0.5f;
};
