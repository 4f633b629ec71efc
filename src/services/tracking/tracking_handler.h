// Sends the game's analytics events, and keeps their saved state.
#pragma once

#include "engine/core/task.h"
#include "services/tracking/tracking_data.h"

class TrackingHandler {
 public:
  void TrackStartDownloadBundle();
  void TrackFinishDownloadBundle();
  void TrackABCohort(const std::string& experimentName, const std::string& experimentCohort);
  std::shared_ptr<TrackingData> trackingData;
};
