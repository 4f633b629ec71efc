#include "services/tracking/tracking_handler.h"

void TrackingHandler::TrackColdStartTime() { NOT_BUILT(); }

void TrackingHandler::TrackWarmStartTime() { NOT_BUILT(); }

void TrackingHandler::TrackFirstInteractionTime() { NOT_BUILT(); }

void TrackingHandler::TrackFTUE(const std::string& missionType, const std::string& ftueName) { NOT_BUILT(); }

void TrackingHandler::TrackStartDownloadBundle() { NOT_BUILT(); }

void TrackingHandler::TrackFinishDownloadBundle() { NOT_BUILT(); }

void TrackingHandler::TrackNoInternetPopup(NoInternetReason reason, const std::string& url) { NOT_BUILT(); }

void TrackingHandler::TrackTapStopButton() { NOT_BUILT(); }

void TrackingHandler::TrackTLSClickHUD() { NOT_BUILT(); }

void TrackingHandler::TestCrash() { NOT_BUILT(); }

void TrackingHandler::TestException() { NOT_BUILT(); }
