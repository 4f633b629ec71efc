// The overview of all maps.
#pragma once

#include "meta/saga/saga_view_data.h"
#include "ui/hub/ui_popup.h"

class SagaWorldMapWindow : public UIPopup {
 public:
  Task<> SetUp(std::vector<SagaMapWorldEntryViewData> entries, int focusIndex) {
    NOT_BUILT();
    return {};
  }
  void Refresh() { NOT_BUILT(); }
  Task<> PlayAnimation(int mapId, SagaMapWorldEntryAnimationViewData animationViewData) {
    NOT_BUILT();
    return {};
  }
};
