// The tabs of live operations, bundles and compensations: the schedule's events and sales started and ended on this
// device, their caches and segments, the session count that unlocks them, the downloads under way, one downloaded
// bundle deleted, and compensation records written to the player's own storage.
#include "app/g.h"
#include "app/game_support.h"
#include "app/scenes/scene_loader.h"
#include "assets/asset_manager.h"
#include "assets/asset_util.h"
#include "assets/bundle_download_manager.h"
#include "assets/download_manager.h"
#include "data/liveevents/live_event_manager.h"
#include "data/save/user_data.h"
#include "debug/debug_handler.h"
#include "debug/debug_manager.h"
#include "debug/tabs/debug_tab_text.h"
#include "engine/core/json.h"
#include "events/dollar_dash/dollar_dash_manager.h"
#include "events/spa_rush/lo_spa_rush_manager.h"
#include "events/win_streak/lo_win_streak_buff_manager.h"
#include "events/win_streak/lo_win_streak_manager.h"
#include "framework/time_manager.h"
#include "framework/zoq.h"
#include "server/compensation_manager.h"
#include "services/tracking/tracking_data.h"
#include "services/tracking/tracking_handler.h"

namespace {

// Puts three tabs over the live event manager, the bundle downloads and the compensation manager.
// A start button sends the chosen event or offer with its duration, theme and segment through
// DebugStartLiveOps or DebugStartOffer to the live event manager. The finish buttons first change
// the saved schedule entries and then tell the manager, while the clear buttons empty saved ids,
// segments or purchase records. Inspectors that need the schedule go through WhenInitialised and
// stay blank until it has been read.
const std::string kLiveEventTab = "LIVE EVENT", kBundleTab = "BUNDLE", kCompensationTab = "COMPENSATION";
// Used by both start methods when the theme field is blank.
const std::string kDefaultTheme = "theme2";
// A finished event ends by its own clock a moment later, as a real end would.
constexpr int64_t kSecondsToEnd = 3;

int64_t Now() { return G::time->NowUnixTimeStamp(); }
// Dereferences the global pointer, so the manager has to exist before this is called. For the
// inspectors, WhenInitialised tests that.
LiveEventManager& LiveEvents() { return *G::liveEventManager; }
// A reference into the save, through which the callbacks below change schedule entries and
// segments in place.
LiveEventData& Saved() { return G::userData->liveEventData; }
TrackingData& Tracking() { return *G::gameSupport->trackingHandler->trackingData; }

// What reads the schedule waits for the manager to have read it.
template <class Read>
std::string WhenInitialised(Read read) {
  // The pointer is tested before the flag, and the reader runs only when both hold, so a reader
  // may call LiveEvents() without a test of its own. Until then the inspector shows an empty text.
  return G::liveEventManager && G::liveEventManager->initialized ? read() : std::string();
}

// Writes live ops and offers into one line, each with its mark. For a live op, X means joined and
// O not joined; for an offer, O means available and X not available.
std::string ActiveLiveEvents() {
  std::string line;
  for (const LiveOpsType op : LiveEvents().GetActiveLiveOps()) {
    // The op's enum value is its index in the saved array, so the array has to keep the order of
    // the enum.
    const ScheduledLiveEventData& entry = Saved().scheduledLiveOpsDatas.at(static_cast<size_t>(ToInt(op)));
    // An entry that is not active still counts as joined if its last joined id is that of the
    // present event. An id left over from an earlier event does not match, and the op is shown
    // with O.
    const bool joined = entry.isActive || entry.lastJoinedEventId == LiveEvents().GetLiveOpsId(op);
    line += fmt::format("{} ({}) | ", EnumName(op), joined ? "X" : "O");
  }
  for (const ScheduledOfferType offer : LiveEvents().GetActiveOffers())
    line += fmt::format("{} ({}) | ", EnumName(offer), LiveEvents().IsOfferAvailable(offer) ? "O" : "X");
  return line + "\n\n\n";
}

// A name typed by hand names a file in the download folder, and nothing above or beside it.
bool IsPlainFileName(const std::string& name) {
  // Both slashes and the colon are refused by hand, because std::filesystem treats a backslash as
  // an ordinary character on some platforms. The comparison with the path's own last part follows
  // as a second test. A name like "spa.bundle" passes, while "..", "a/b" and "C:x" are refused.
  return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\:") == std::string::npos &&
         std::filesystem::path(name).filename() == name;
}

}  // namespace

// Takes the op as the number of its enum value. The theme is passed by value, so filling in the
// default leaves the handler's blank field blank. The start is detached, so returning from here
// does not mean that the event is already running.
void DebugHandler::DebugStartLiveOps(int liveOps, int64_t durationInSec, std::string theme, int segment) {
  if (theme.empty()) theme = kDefaultTheme;
  Detach(LiveEvents().DebugStartLiveOps(static_cast<LiveOpsType>(liveOps), durationInSec, theme, segment));
}

// Works as the start of live ops does, with the same default theme, but the number is read as a
// ScheduledOfferType. An index from the live ops dropdown would therefore name something else
// here.
void DebugHandler::DebugStartOffer(int offer, int64_t durationInSec, std::string theme, int segment) {
  if (theme.empty()) theme = kDefaultTheme;
  Detach(LiveEvents().DebugStartOffer(static_cast<ScheduledOfferType>(offer), durationInSec, theme, segment));
}

// Live ops and offers each have two start buttons: one works the segment out at the press, the
// other sends the segment typed into the field. All four share the same duration and theme, so
// changing either field affects whichever is started next.
void DebugHandler::InitDebugLiveEvent() {
  DebugManager* debug = Zoq::Debug();
  debug->AddInspector(
      "Download Progress", "DEBUGLiveOpsDownloadProgress",
      [] {
        const auto& header = Zoq::Download()->headerDataForLO;
        // "Downloaded" appears whenever no download is under way for this header, so it doesn't
        // tell whether one has taken place.
        if (!G::bundleDownloadManager->IsDownloading(header)) return std::string("Downloaded");
        const auto progress = G::bundleDownloadManager->GetBundleDownloadProgress(header);
        // Progress may be missing even while a download runs, in which case the text stays empty.
        return progress ? progress->downloadProgressStr : std::string();
      },
      kLiveEventTab);
  debug->AddButton(
      "Fetch Live Events", "DEBUGFetchLiveEvents", [] { Detach(LiveEvents().GetScheduledLiveEvents(true)); },
      kLiveEventTab);
  debug->AddButton(
      "Finish All LiveOps", "DEBUGFinishAllLiveOps",
      [] {
        // Only active entries get the new end, so those not running keep their stored times. The
        // manager is told afterwards and then finds the new ends in the save.
        for (ScheduledLiveEventData& entry : Saved().scheduledLiveOpsDatas)
          if (entry.isActive) entry.endTimeInSec = Now() + kSecondsToEnd;
        LiveEvents().DebugFinishAllLiveOps();
      },
      kLiveEventTab);
  debug->AddButton(
      "Clear LiveOps Cache", "DEBUGClearLiveOpsCache",
      [] {
        // With its id emptied, an op that is not active shows as not joined in the list of active
        // events. The four managers are reset separately, since what they keep is not part of
        // these entries.
        for (ScheduledLiveEventData& entry : Saved().scheduledLiveOpsDatas) entry.lastJoinedEventId.clear();
        G::DollarDashManager->ResetData();
        G::loWinStreakManager->ResetData();
        G::loSpaRushManager->ResetData();
        G::loWinStreakBuffManager->ResetData();
      },
      kLiveEventTab);
  debug->AddButton(
      "Finish All Offer", "DEBUGFinishAllOffer",
      [] {
        for (ScheduledLiveEventData& entry : Saved().scheduledOfferDatas) {
          // Offers are switched off at once and lose both times, unlike the live ops above, which
          // get three seconds to run out.
          entry.isActive = false;
          entry.startTimeInSec = 0;
          entry.endTimeInSec = 0;
        }
        LiveEvents().DebugFinishAllOffers();
      },
      kLiveEventTab);
  debug->AddButton(
      "Clear Offer Cache", "DEBUGClearOfferCache",
      [] {
        // Only the joined ids go; the records of purchases are emptied by Clear Offer Segment.
        for (ScheduledLiveEventData& entry : Saved().scheduledOfferDatas) entry.lastJoinedEventId.clear();
      },
      kLiveEventTab);
  NumberInput("Live Event Duration (sec)", "DEBUGLiveEventDuration", _durationInSec, kLiveEventTab);
  Zoq::Debug()->AddInput(
      "Theme", "DEBUGLiveEventThemeInput", [this](const std::string& text) { _theme = text; },
      "DEBUGLiveEventThemeValue", [this] { return _theme; }, DebugInputType::Alphanumeric, kLiveEventTab, false);
  NumberInput("Segment", "DEBUGLiveEventSegment", _segment, kLiveEventTab);
  // The chosen index is later cast to LiveOpsType, so the options have to follow the enum's values
  // from 0 without a gap. The offer dropdown further down depends on its own enum in the same way.
  debug->AddDropdown(
      "Select LiveOps", "DEBUGSelectLiveOps", [this](int index) { _selectedLiveOps = index; },
      DebugTabText::EnumOptions<LiveOpsType>(), 0, kLiveEventTab);
  debug->AddButton(
      "Start LiveOps", "DEBUGStartLiveOps",
      [this] {
        // The segment is worked out for the moment of the press, and the typed segment plays no
        // part.
        DebugStartLiveOps(_selectedLiveOps, _durationInSec, _theme, LiveEvents().GetLiveOpsSegmentation(Now()));
      },
      kLiveEventTab);
  debug->AddButton(
      "Start LiveOps With Debug Segment", "DEBUGStartLiveOpsWithSegment",
      [this] { DebugStartLiveOps(_selectedLiveOps, _durationInSec, _theme, _segment); }, kLiveEventTab);
  debug->AddDropdown(
      "Select Offer", "DEBUGSelectOffer", [this](int index) { _selectedOffer = index; },
      DebugTabText::EnumOptions<ScheduledOfferType>(), 0, kLiveEventTab);
  debug->AddButton(
      "Start Offer", "DEBUGStartOffer",
      [this] {
        DebugStartOffer(_selectedOffer, _durationInSec, _theme, LiveEvents().GetOfferSegmentation(Now(), true));
      },
      kLiveEventTab);
  debug->AddButton(
      "Start Offer With Debug Segment", "DEBUGStartOfferWithSegment",
      [this] { DebugStartOffer(_selectedOffer, _durationInSec, _theme, _segment); }, kLiveEventTab);
  debug->AddButton(
      "Clear LO Segment", "DEBUGClearLiveOpsSegment",
      [] {
        // The played levels are emptied together with the segment, so that a segment worked out
        // later cannot draw on them.
        Saved().liveOpsSegmentation = 0;
        G::userData->Progress.LevelPlayedHistories.clear();
      },
      kLiveEventTab);
  debug->AddButton(
      "Update LO Segment", "DEBUGUpdateLiveOpsSegment",
      [] { Saved().liveOpsSegmentation = LiveEvents().GetLiveOpsSegmentation(Now()); }, kLiveEventTab);
  // Shows the segment as saved, which stays the same until something writes it. The value in the
  // next inspector is worked out anew each time it is read, so the two need not move together.
  debug->AddInspector(
      "LO Segment", "DEBUGLiveOpsSegment",
      [] { return WhenInitialised([] { return std::to_string(Saved().liveOpsSegmentation); }); }, kLiveEventTab);
  debug->AddInspector(
      "LO Segment val", "DEBUGLiveOpsSegmentValue",
      [] { return WhenInitialised([] { return fmt::format("{}", LiveEvents().GetLiveOpsSegmentationValue(Now())); }); },
      kLiveEventTab);
  debug->AddButton(
      "Clear Offer Segment", "DEBUGClearOfferSegment",
      [] {
        Saved().offerSegmentation = 0;
        IAPData& iap = G::userData->IapData;
        iap.OfferPurchaseData.clear();
        iap.ScheduledOfferPurchaseData.clear();
        // The counts are set to zero and not removed, so the array keeps its length and its
        // indices stay valid: 2, 0, 5 becomes 0, 0, 0. The two purchase records above are emptied
        // altogether.
        std::ranges::fill(iap.scheduledOfferPurchasesCountArray, 0);
      },
      kLiveEventTab);
  debug->AddButton(
      "Update Offer Segment", "DEBUGUpdateOfferSegment",
      [] { Saved().offerSegmentation = LiveEvents().GetOfferSegmentation(Now(), true); }, kLiveEventTab);
  debug->AddInspector(
      "Offer Segment", "DEBUGOfferSegment",
      [] { return WhenInitialised([] { return std::to_string(Saved().offerSegmentation); }); }, kLiveEventTab);
  debug->AddInspector(
      "Offer Segment val", "DEBUGOfferSegmentValue",
      [] { return WhenInitialised([] { return fmt::format("{}", LiveEvents().GetOfferSegmentationValue(Now())); }); },
      kLiveEventTab);
  debug->AddInspector(
      "Active Live Events", "DEBUGActiveLiveEvents", [] { return WhenInitialised(ActiveLiveEvents); }, kLiveEventTab);
  debug->AddInspector(
      "Session Counter", "DEBUGSessionCounter", [] { return std::to_string(Tracking().sessionNumberByTime); },
      kLiveEventTab);
  // Sets the counter in the tracking data directly, so one press on the increment button
  // afterwards gives 1.
  debug->AddButton(
      "Reset Session Counter", "DEBUGResetSessionCounter", [] { Tracking().sessionNumberByTime = 0; }, kLiveEventTab);
  debug->AddButton(
      "Increment Session Counter", "DEBUGIncrementSessionCounter", [] { ++Tracking().sessionNumberByTime; },
      kLiveEventTab);
}

// The first two inspectors ask the scene loader for its progress. The live event tab instead
// follows a single header through the bundle download manager, so the two tabs can show different
// downloads.
void DebugHandler::InitDebugBundle() {
  DebugManager* debug = Zoq::Debug();
  debug->AddInspector(
      "Download Progress", "DEBUGBundleDownloadProgress",
      [] {
        const BundleDownloadProgress progress = G::sceneLoader->DownloadProgress();
        return fmt::format("{} / {}", progress.downloaded, progress.totalSizeToDownload);
      },
      kBundleTab);
  debug->AddInspector(
      "Progress Percentage", "DEBUGBundleProgressPercentage",
      [] { return G::sceneLoader->DownloadProgress().downloadProgressStr; }, kBundleTab);
  debug->AddInspector(
      "AssetManager waitLoadCount", "DEBUGAssetWaitLoadList",
      [] {
        std::string text;
        // Lists the names that are waited for, one on each line, and not their number; an empty
        // text means that the list is empty.
        for (const std::string& name : G::asset->waitLoadList) text += name + "\n";
        return text;
      },
      kBundleTab);
  TextInput("Bundle To Be Deleted", "DEBUGBundleToDelete", DEBUGBundleToDelete, kBundleTab, false);
  debug->AddButton(
      "Delete Bundle", "DEBUGDeleteBundle",
      [this] {
        // The name is tested before a path is built from it. An empty field ends the press
        // silently, any other refused name with a warning, and in both cases nothing is deleted.
        if (!IsPlainFileName(DEBUGBundleToDelete)) {
          if (!DEBUGBundleToDelete.empty()) Log::Warning("The bundle to delete is named by a plain file name");
          return;
        }
        const auto file = AssetUtil::GetBundlePath(DEBUGBundleToDelete);
        std::error_code ignored;
        // Only a regular file is removed, so a folder or a missing file is passed over. The error
        // code keeps remove from throwing; a file that cannot be deleted stays where it is,
        // without a message.
        if (std::filesystem::is_regular_file(file)) std::filesystem::remove(file, ignored);
      },
      kBundleTab);
}

// Adding and sending are separate steps. The first button hands over the chosen type and value,
// while the second passes nothing and leaves it to the manager what is sent.
void DebugHandler::InitDebugCompensation() {
  DebugManager* debug = Zoq::Debug();
  debug->AddDropdown(
      "Select Type", "DEBUGSelectCompensationType", [this](int index) { _compensationType = index; },
      DebugTabText::EnumOptions<CompensationType>(), 0, kCompensationTab);
  Zoq::Debug()->AddInput(
      "Value", "DEBUGCompensationValueInput", [this](const std::string& text) { _compensationVal = text; },
      "DEBUGCompensationValue", [this] { return _compensationVal; }, DebugInputType::Alphanumeric, kCompensationTab,
      false);
  debug->AddButton(
      "Add Compensation", "DEBUGAddCompensation",
      [this] {
        // The value goes over as the text that was typed, whatever the type; reading it is left to
        // the manager.
        G::compensationManager->DEBUGAddCompensation(static_cast<CompensationType>(_compensationType),
                                                     _compensationVal);
      },
      kCompensationTab);
  debug->AddButton(
      "Send Compensation", "DEBUGSendCompensation", [] { G::compensationManager->DEBUGSendCompensation(); },
      kCompensationTab);
  debug->AddInspector(
      "Current Compensation", "DEBUGCurrentCompensation",
      [] {
        // Blank until the game is ready and the manager exists. After that the wrapper is turned
        // into JSON at each reading, so it shows the present state.
        return G::gameReady && G::compensationManager ? ToJson(G::compensationManager->debugWrapper) : std::string();
      },
      kCompensationTab);
}
