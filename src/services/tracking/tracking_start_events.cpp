/*
 * Sends launch times, onboarding steps, bundle downloads, the no-internet popup and a few taps to
 * the analytics. The three start-time methods measure from the same start stamp and keep their
 * results in fields of the handler. DownloadPayload sends those fields again, so a download
 * reported before a time was measured carries whatever the field held until then. Most events put
 * their details in nested groups such as "ftue_data" and "mission_data", and TrackFTUE and the HUD
 * click also use the shared payload fillers.
 */
#include "services/tracking/tracking_handler.h"

#include "app/g.h"
#include "app/main.h"
#include "data/db/db_service.h"
#include "engine/core/frame.h"
#include "events/dollar_dash/dollar_dash_manager.h"
#include "events/time_limited_spa/time_limited_spa_manager.h"
#include "framework/zoq.h"
#include "meta/saga/saga_map_service.h"
#include "services/tracking/tracking_manager.h"

// Start times, onboarding steps, downloads and the no-internet popup run whatever the tracking switch says: they tell
// of the game's health, which matters most where the rest is off.
namespace {

std::string NoInternetReasonText(NoInternetReason reason) {
  switch (reason) {
    case NoInternetReason::FailedGetTime: return "Failed get time";
    case NoInternetReason::FailedDownloadHeader: return "Failed download header data";
    // A download that found no room to be kept failed as a download: the analytics know four reasons, and a fifth
    // text would be one that nothing reading them expects.
    case NoInternetReason::FailedDownloadBundle:
    case NoInternetReason::NoRoomForDownload: return "Failed download asset bundle";
    // Any reason without a case of its own ends here, so a new one is reported as a lost
    // connection until it gets a case.
    default: return "No internet connection";
  }
}

double SecondsSinceStart() { return Frame::RealTime() - G::main->startTimestamp; }

}  // namespace

// The key names the measured time inside "ftue_data", which gives the three start events one
// shape. The internet status is the one at the moment of sending, not at launch.
AdditionalData TrackingHandler::StartTimePayload(const std::string& key, double seconds) const {
  AdditionalData d;
  d.Set("ftue_data", AdditionalData().Set(key, seconds).Set("internet_status", G::internetAvailable));
  return d;
}

void TrackingHandler::TrackColdStartTime() {
  // Kept in the field as well as sent, because DownloadPayload reads it later. Nothing here stops
  // a second call, which would overwrite the value and send again.
  coldTime = SecondsSinceStart();
  PublisherAnalytics::UiInteraction("launch_time", "cold_time", std::nullopt, std::nullopt,
                                    StartTimePayload("cold_time", coldTime));
}

void TrackingHandler::TrackWarmStartTime() {
  warmTime = SecondsSinceStart();
  PublisherAnalytics::UiInteraction("launch_time", "warm_time", std::nullopt, std::nullopt,
                                    StartTimePayload("warm_time", warmTime));
}

void TrackingHandler::TrackFirstInteractionTime() {
  // Unlike the cold and warm start, this is sent once per handler: later interactions return here
  // and leave the first time untouched.
  if (hasTrackedFirstInteractionTime) return;
  firstInteractionTime = SecondsSinceStart();
  PublisherAnalytics::UiInteraction("launch_time", "first_interaction_time", std::nullopt, std::nullopt,
                                    StartTimePayload("first_interaction_time", firstInteractionTime));
  hasTrackedFirstInteractionTime = true;
}

void TrackingHandler::TrackFTUE(const std::string& missionType, const std::string& ftueName) {
  AdditionalData d;
  FillPayloadMissionData(d, false, false, false);
  FillPayloadVirtualCurrencyBalance(d);
  FillPayloadBoostersData(d);
  FillPayloadBoostersBalance(d);
  FillPayloadItemsBalance(d);
  FillPayloadMonetizationData(d, "");
  FillPayloadLiveOps(d, "spa_pass", false);
  FillPayloadSpaData(d);
  FillPayloadPerformanceCheck(d);
  // Read before the reset at the end of this method, so each step reports the interactions since
  // the step before. Five taps and then three more are sent as 5 and 3, not 5 and 8.
  d.Set("ftue_data", AdditionalData().Set("interaction_count", G::main->interactionCount));
  // The index in the map counts from zero and the id from one, so index 6 is sent as "7".
  const std::string missionId = std::to_string(G::sagaMapService->GetLevelIndexInMap(TrackingHandler::LastLevel()) + 1);
  PublisherAnalytics::MissionStep({.isTutorial = true, .type = missionType, .name = ftueName, .id = missionId}, 0,
                                  std::nullopt, d, std::nullopt, std::nullopt);
  G::main->ResetInteractionCount();
}

namespace {

AdditionalData DownloadPayload(const TrackingHandler& handler, bool starting) {
  const DollarDashManager& dash = *G::DollarDashManager;
  // Both conditions must hold: an unlocked feature with no event running still counts as "main".
  // The manager is dereferenced without a test, so it has to exist even for the first downloads.
  const std::string missionType = dash.IsFeatureUnlocked() && dash.isEventAvailable ? "cash_frenzy" : "main";
  // The first downloads start before the design database is read, when no level has been completed yet.
  const bool sagaKnown = G::dbService && G::dbService->db;
  // Without the database the saga service is not asked at all. The default level and index 0 then
  // give the name "main_1" and the id "0" when no cash event is on.
  const LevelInfoData completed = sagaKnown ? G::sagaMapService->GetMaxCompletedLevel() : LevelInfoData{};
  const int index = sagaKnown ? G::sagaMapService->ConvertToLevelIndex(completed) : 0;
  AdditionalData d;
  d.Set("ftue_data", AdditionalData()
                         .Set("cold_time", handler.coldTime)
                         .Set("warm_time", handler.warmTime)
                         .Set("first_interaction_time", handler.firstInteractionTime)
                         .Set("internet_status", G::internetAvailable));
  // The two flags are always opposites, so one payload builder serves both the start and the
  // finish event.
  d.Set("download_bundle", AdditionalData().Set("start_download", starting).Set("finish_download", !starting));
  // The name counts from one and the id from zero: index 4 in the main saga gives "main_5" and
  // "4".
  d.Set("mission_data", AdditionalData()
                            .Set("mission_type", missionType)
                            .Set("mission_name", fmt::format("{}_{}", missionType, index + 1))
                            .Set("mission_id", std::to_string(index))
                            .Set("submission_id", std::to_string(completed.SubLevel)));
  return d;
}

}  // namespace

void TrackingHandler::TrackStartDownloadBundle() {
  PublisherAnalytics::UiInteraction("download_bundle", "start_download", std::nullopt, std::nullopt,
                                    DownloadPayload(*this, true));
}

void TrackingHandler::TrackFinishDownloadBundle() {
  PublisherAnalytics::UiInteraction("download_bundle", "finish_download", std::nullopt, std::nullopt,
                                    DownloadPayload(*this, false));
}

void TrackingHandler::TrackNoInternetPopup(NoInternetReason reason, const std::string& url) {
  AdditionalData d;
  d.Set("ftue_data", AdditionalData().Set("no_internet_reason", NoInternetReasonText(reason)).Set("url", url));
  FillPayloadMissionInfoOnly(d);
  PublisherAnalytics::UiInteraction("no_internet", "no_internet", std::nullopt, std::nullopt, d);
}

void TrackingHandler::TrackTapStopButton() {
  const LevelInfoData last = TrackingHandler::LastLevel();
  AdditionalData d;
  // The id is the Level number itself, not the position in the map that TrackFTUE sends.
  d.Set("mission_data", AdditionalData()
                            .Set("mission_id", std::to_string(last.Level))
                            .Set("submission_id", std::to_string(last.SubLevel)));
  PublisherAnalytics::UiInteraction("tap", "stopButton", std::nullopt, std::nullopt, d);
}

void TrackingHandler::TrackTLSClickHUD() {
  if (!TrackingAndGameReady()) return;
  AdditionalData d;
  FillPayloadVirtualCurrencyBalance(d);
  FillPayloadLiveOps(d, "spa_pass", false);
  // The same "open" event is sent either way; the lock only decides whether the tap counts as
  // entering or as a look at the teaser.
  const bool unlocked = G::timeLimitedSpaManager->IsTimeLimitedSpaUnlocked();
  PublisherAnalytics::UiInteraction("open", unlocked ? "tls_click_hud_enter" : "tls_click_hud_teaser", std::nullopt,
                                    std::nullopt, d);
}

void TrackingHandler::TestCrash() { Zoq::Tracking()->TestCrash(); }

void TrackingHandler::TestException() { Zoq::Tracking()->TestException(); }
