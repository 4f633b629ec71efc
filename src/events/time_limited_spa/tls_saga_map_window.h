// The map of the time-limited spa.
#pragma once

#include "simulation/stations/station_type.h"
#include "ui/hub/ui_view.h"

class TLSSagaMapWindow : public UIView {
 public:
  void ResetMap() { NOT_BUILT(); }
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
