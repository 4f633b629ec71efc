#include "services/tracking/tracking_handler.h"

#include "engine/core/not_built.h"

void TrackingHandler::TrackABCohort(const std::string& experimentName, const std::string& experimentCohort) {
  NOT_BUILT();
}

void TrackingHandler::TrackStartDownloadBundle() { NOT_BUILT(); }

void TrackingHandler::TrackFinishDownloadBundle() { NOT_BUILT(); }
