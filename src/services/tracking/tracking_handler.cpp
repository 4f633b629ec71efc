#include "services/tracking/tracking_handler.h"

#include "app/main.h"
#include "app/parameter.h"
#include "data/save/save_data_manager.h"
#include "engine/core/json.h"
#include "framework/zoq.h"

void TrackingHandler::Init(Ref<Main> main) {
  const auto saved = Zoq::Save()->GetData<TrackingData>(Parameter::TRACKINGDATA_KEY);
  trackingData = std::make_shared<TrackingData>(saved ? *saved : TrackingData::NewTrackingData());
  NOT_BUILT();  // No events are sent yet.
}

void TrackingHandler::TrackABCohort(const std::string& experimentName, const std::string& experimentCohort) {
  NOT_BUILT();
}

void TrackingHandler::TrackStartDownloadBundle() { NOT_BUILT(); }

void TrackingHandler::TrackFinishDownloadBundle() { NOT_BUILT(); }
