// The map of the time-limited spa.
#pragma once

#include "meta/saga/level_info_data.h"
#include "simulation/stations/station_type.h"
#include "ui/hub/ui_view.h"

class TLSSagaMapWindow : public UIView {
 public:
  void ResetMap() { NOT_BUILT(); }
  // With zoom, the map also closes in on the level.
  Task<> FocusOnLevel(LevelInfoData levelInfo, bool zoom) {
    NOT_BUILT();
    return {};
  }
  bool zoomToCurrentLevel = false;
  Task<> AnimateTLSCompletedLevelView() {
    NOT_BUILT();
    return {};
  }
  std::map<StationType, std::string> StationCustomerAnimations() const {
    NOT_BUILT();
    return {};
  }
};
