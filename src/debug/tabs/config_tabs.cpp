// The tabs of the remote configuration, the analytics and the crash reports: which configuration the game runs, and
// events fired by hand to see them arrive.
#include "app/g.h"
#include "app/game_support.h"
#include "data/config/game_config.h"
#include "debug/debug_handler.h"
#include "debug/debug_manager.h"
#include "debug/tabs/debug_tab_text.h"
#include "engine/core/task.h"
#include "engine/host/host.h"
#include "framework/zoq.h"
#include "platform/sdk/attribution_sdk.h"
#include "platform/sdk/event_analytics.h"
#include "services/tracking/tracking_handler.h"

namespace {

// Fills three tabs, whose inspectors read the running configuration and whose buttons send
// something by hand. The event dropdown only stores an index in _adjustTrackingType; the button
// beside it later turns that into an event type and picks one-time or repeated tracking. SDK calls
// that have to be awaited are small tasks, detached from the press. The online configurations are
// pulled by DEBUGListOnlineConfigs, which adds its buttons to the same CONFIG tab.
const std::string kConfigTab = "CONFIG", kTrackingTab = "TRACKING", kCrashTab = "CRASHLYTICS";

// The attribution record is asked for as the SDK's own log shows it; the game has no use for it here.
Task<void> ShowAttributionData() {
  // The two requests run one after the other, and the casts mark their results as dropped.
  static_cast<void>(co_await AttributionSdk::GetAdvertisingId());
  static_cast<void>(co_await AttributionSdk::GetAttribution());
}

// The clipboard keeps its old content until the identifier has arrived.
Task<void> CopyAdId() { Host::SetClipboard(co_await AttributionSdk::GetAdvertisingId()); }

// Level completions count once for each install; the other events each time.
bool IsUniqueAdjustEvent(AdjustTrackingType type) {
  // The completions form two runs of the enumeration, and the test goes by position. A value
  // declared inside a run therefore counts as unique too, so the order of the enumeration matters
  // here.
  const int value = ToInt(type);
  return (value >= ToInt(AdjustTrackingType::LevelComplete_1) && value <= ToInt(AdjustTrackingType::LevelComplete_5)) ||
         (value >= ToInt(AdjustTrackingType::LevelComplete_50) && value <= ToInt(AdjustTrackingType::LevelComplete_90));
}

}  // namespace

void DebugHandler::InitConfigTab() {
  DebugManager* debug = Zoq::Debug();
  // This key changes as soon as a configuration is chosen from the list, while the two inspectors
  // below read the configuration that is loaded. Until the next start they can disagree.
  debug->AddInspector("Current Config", "DEBUGCurrentConfig", [this] { return currentConfigSegmentKey; }, kConfigTab);
  debug->AddInspector("Config ID", "DEBUGConfigId", [] { return G::gameConfig->configId; }, kConfigTab);
  debug->AddInspector("Last Edit", "DEBUGConfigLastEdit", [] { return G::gameConfig->lastEdit; }, kConfigTab);
  debug->AddButton(
      "Log Attribution Data", "DEBUGShowAttributionData", [] { Detach(ShowAttributionData()); }, kConfigTab);
  debug->AddButton("Pull Online Configs", "DEBUGListOnlineConfigs", [this] { DEBUGListOnlineConfigs(); }, kConfigTab);
  debug->AddButton("Copy Ad ID", "DEBUGCopyAdId", [] { Detach(CopyAdId()); }, kConfigTab);
}

void DebugHandler::InitTrackingTab() {
  DebugManager* debug = Zoq::Debug();
  debug->AddButton(
      "Track Tutorial", "DEBUGTrackTutorial",
      [] { G::gameSupport->trackingHandler->TrackTutorialStart(0, "TUTORIAL_1", 0); }, kTrackingTab);
  // The callback receives the option's position, which DEBUGTrackAdjustEvent casts straight to the
  // enumeration. That holds only while the values run from 0 without gaps, in the order of the
  // options.
  debug->AddDropdown(
      "Select Adjust Type", "DEBUGSelectAdjustType", [this](int index) { _adjustTrackingType = index; },
      DebugTabText::EnumOptions<AdjustTrackingType>(), 0, kTrackingTab);
  debug->AddButton("Track Adjust Event", "DEBUGTrackAdjustEvent", [this] { DEBUGTrackAdjustEvent(); }, kTrackingTab);
  // Only switches collection on; pressing again asks for the same state.
  debug->AddButton(
      "Firebase Collection", "DEBUGFirebaseCollection", [] { EventAnalytics::SetCollectionEnabled(true); },
      kTrackingTab);
}

void DebugHandler::DEBUGTrackAdjustEvent() {
  const auto type = static_cast<AdjustTrackingType>(_adjustTrackingType);
  // The closing count entry of the enumeration is no event, so choosing it sends nothing.
  if (type == AdjustTrackingType::AdjustTrackingTypeCount) return;
  TrackingHandler& tracking = *G::gameSupport->trackingHandler;
  if (IsUniqueAdjustEvent(type))
    tracking.TrackUniqueAdjustEvent(type);
  else
    tracking.TrackAdjustEvent(type, "");
}

void DebugHandler::DEBUGTrackGameStart() { G::gameSupport->trackingHandler->TrackGameStart(); }

void DebugHandler::InitCrashTab() {
  DebugManager* debug = Zoq::Debug();
  debug->AddButton(
      "Test Exception", "DEBUGTestException", [] { G::gameSupport->trackingHandler->TestException(); }, kCrashTab);
  debug->AddButton("Test Crash", "DEBUGTestCrash", [] { G::gameSupport->trackingHandler->TestCrash(); }, kCrashTab);
}
