/*
 * Runs the win streak from start to prize: won levels add points, a lost streak clears them, and
 * taking a milestone's prize ends the event. CheckSchedule starts a preset event first and
 * scheduled ones after it has been closed. The saved data say which event is on, while
 * milestoneConfig is a working copy that has to be picked again whenever the saved table index or
 * kind of event changes. A claim and a timeout both finish in OnEventEnded, which opens the way to
 * the next event.
 */
#include "events/win_streak/lo_win_streak_manager.h"

#include "app/g.h"
#include "app/game_support.h"
#include "app/scenes/scene_loader.h"
#include "app/signals/f.h"
#include "assets/asset_manager.h"
#include "commerce/currency/currency_display_data.h"
#include "commerce/currency/currency_operation_context.h"
#include "commerce/currency/player_currency_service.h"
#include "data/config/entry_or_last.h"
#include "data/config/game_config.h"
#include "data/liveevents/live_event_manager.h"
#include "data/liveevents/schedule_rules.h"
#include "data/save/grant_notes.h"
#include "data/save/user_data.h"
#include "engine/core/log.h"
#include "events/score_races/race_prize.h"
#include "events/win_streak/lo_win_streak_badge.h"
#include "events/win_streak/lo_win_streak_milestone_reached_popup.h"
#include "events/win_streak/lo_win_streak_popup.h"
#include "events/win_streak/overall_progress.h"
#include "framework/time_manager.h"
#include "meta/home_decor/home_decor_manager.h"
#include "meta/saga/saga_map_service.h"
#include "services/tracking/tracking_handler.h"
#include "ui/hub/popup_handler.h"
#include "ui/hub/ui_root.h"
#include "ui/lobby/lobby_queue.h"
#include "ui/lobby/lobby_ui.h"
#include "ui/lobby/popup_auto_surface_manager.h"

namespace {

constexpr std::string_view kGrantBook = "win_streak";
// The time the main window gets to show its reward opening before it is hidden.
constexpr float kRewardOpenSeconds = 0.73f;

int64_t Now() { return G::time->NowUnixTimeStamp(); }

TrackingHandler& Tracking() { return *G::gameSupport->trackingHandler; }

void SetUpBadge() {
  if (G::lobbyUI && G::lobbyUI->loWinStreakBadge) G::lobbyUI->loWinStreakBadge->Setup(true);
}

bool IsDownloading() { return G::liveEventManager->IsDownloading(); }

}  // namespace

// --- Queries

bool LOWinStreakManager::IsLiveOpsUnlocked() const {
  // Skipping the preset event also lifts the level requirement, so the event is then unlocked from
  // the first level.
  return Config().skipPresetEvent || G::sagaMapService->GetMaxTotalUnlockedLevel() >= Config().unlockLevel;
}

bool LOWinStreakManager::HasDoneFTUE() const { return Data().hasDoneFTUE || Config().skipPresetEvent; }

bool LOWinStreakManager::IsLiveOpsAvailable() const {
  const LOWinStreakData& data = Data();
  // Without milestones there is nothing to race for, so a table emptied by the configuration switches the event off.
  if (Milestones().empty()) return false;
  // An event past its end stays available until it is closed. This lets a reached prize still be
  // claimed and keeps CheckSchedule from writing a new event over it. An endTime below 1 means
  // that no event was ever saved.
  const int64_t now = Now();
  const bool endedUnclosed =
      data.endTime >= 1 && now > data.endTime && !data.hasShowEventEndPopup && !data.rewardClaimed;
  if (endedUnclosed) return true;
  // Both ends belong to the event: with times 100 and 200 it still runs at 200, and from 201 it
  // counts as ended but unclosed.
  return data.startTime <= now && now <= data.endTime && IsLiveOpsUnlocked() && !IsDownloading() && !data.rewardClaimed;
}

// The teaser covers the levels before the unlock: with a teaserLevel of 10 and an unlockLevel of
// 20 it shows from 10 to 19.
bool LOWinStreakManager::ShouldShowTeaserBadge() const {
  return !IsLiveOpsUnlocked() && G::sagaMapService->GetMaxTotalUnlockedLevel() >= Config().teaserLevel;
}

bool LOWinStreakManager::ShouldShowTeaserPopup() const { return ShouldShowTeaserBadge() && !Data().hasShowTeaserPopup; }

bool LOWinStreakManager::ShouldShowEventStartPopup() const {
  return IsLiveOpsAvailable() && !Data().hasShowEventStartPopup;
}

// DoUpdate takes this as the sign to close the event. OnEventEnded sets hasShowEventEndPopup,
// which makes the answer false again, so an event is closed once.
bool LOWinStreakManager::ShouldShowEventEndPopup() const {
  const LOWinStreakData& data = Data();
  if (!IsLiveOpsUnlocked() || data.hasShowEventEndPopup) return false;
  return data.rewardClaimed || (data.endTime >= 1 && Now() > data.endTime);
}

int LOWinStreakManager::GetCurrentPoint() const { return Data().winStreakPoint; }

const std::vector<LOMilestone>& LOWinStreakManager::Milestones() const { return milestoneConfig.milestones; }

int LOWinStreakManager::MilestoneCount() const { return static_cast<int>(Milestones().size()); }

// A saved index beyond a shortened table becomes the last entry: 5 in a table of three gives 2.
// The inner max keeps the upper bound from being -1 for an empty table, but the 0 returned then is
// no valid entry, so callers test for emptiness before indexing.
int LOWinStreakManager::CurrentMilestoneIndex() const {
  return std::clamp(Data().milestoneIndexCheck, 0, std::max(MilestoneCount() - 1, 0));
}

int LOWinStreakManager::GetRequiredPoint() const {
  if (Milestones().empty()) return 0;
  return Milestones()[CurrentMilestoneIndex()].requiredPoint;
}

int LOWinStreakManager::GetGrandPrizeRequiredPoint() const {
  return Milestones().empty() ? 0 : Milestones().back().requiredPoint;
}

// Progress is counted from zero points, not from the milestone before: 3 points towards 5 give
// 0.6.
float LOWinStreakManager::GetMilestoneProgress(int milestoneIdx) const {
  if (Milestones().empty()) return 0;
  const int index = milestoneIdx < 0 ? CurrentMilestoneIndex() : milestoneIdx;
  const int required = EntryOrLast(Milestones(), index).requiredPoint;
  // A milestone that needs no points is full, which also avoids a division by zero.
  if (required <= 0) return 1;
  return std::clamp(static_cast<float>(GetCurrentPoint()) / static_cast<float>(required), 0.0f, 1.0f);
}

float LOWinStreakManager::GetOverallProgress() const { return OverallProgress(Milestones(), GetCurrentPoint()); }

// An empty table has a required point of 0, which any score would meet; the availability test
// comes first and rules that out.
bool LOWinStreakManager::IsMilestoneReached() const {
  return IsLiveOpsAvailable() && GetCurrentPoint() >= GetRequiredPoint();
}

TimeSpan LOWinStreakManager::GetRemainingTime() const {
  if (!IsLiveOpsAvailable()) return {};
  return TimeSpan::FromSeconds(static_cast<double>(Data().endTime - Now()));
}

// --- Binding

LOWinStreakData& LOWinStreakManager::Data() const { return G::userData->loWinStreakData; }

const LOWinStreakConfig& LOWinStreakManager::Config() const { return G::gameConfig->loWinStreakConfig; }

// A saved index can outlive the table it pointed into, when a new configuration has fewer entries: the last entry
// then stands for it, rather than every load failing.
void LOWinStreakManager::PickMilestoneConfig() {
  const LOWinStreakData& data = Data();
  const auto& scheduled = G::gameConfig->scheduledLiveOpsConfig.scheduledWinStreakConfigs;
  const auto& preset = Config().milestoneConfigs;
  // The same saved index points into different tables: for a scheduled event it is the player's
  // segment, for the preset one an entry of the preset list. Index and flag must therefore be set
  // together.
  if (data.isScheduledEvent) {
    milestoneConfig =
        scheduled.empty() ? LOMilestoneConfig{} : EntryOrLast(scheduled, data.milestoneConfigId).milestoneConfig;
  } else {
    milestoneConfig = preset.empty() ? LOMilestoneConfig{} : EntryOrLast(preset, data.milestoneConfigId);
  }
}

void LOWinStreakManager::OnPlayerDataLoaded() { PickMilestoneConfig(); }

// The milestones are picked first because LoseWinStreak does nothing while the event is
// unavailable, and an empty table makes it so.
void LOWinStreakManager::DoInitialize() {
  PickMilestoneConfig();
  // The game ended during a counting level, or before its loss was settled.
  if (Data().winStreakAtStake) LoseWinStreak();
  // The mark is also saved, since OnEventEnded reads the saved field to tell whether a preset
  // event has just ended.
  if (Config().skipPresetEvent) Data().hasDoneFTUE = true;
}

// --- The schedule

Task<> LOWinStreakManager::LoadAssets() {
  assetLoaded = co_await G::asset->TryLoadAssetLiveOps(LiveOpsType::WinStreak);
}

// The times, the table index and the first-time mark are left alone, so whoever starts an event
// has to set the times and the index afterwards.
void LOWinStreakManager::ClearEventFields() {
  LOWinStreakData& data = Data();
  data.winStreakPoint = 0;
  data.milestoneIndexCheck = 0;
  data.rewardClaimed = false;
  data.hasShowEventEndPopup = false;
  data.hasShowEventStartPopup = false;
  data.isActive = false;
}

void LOWinStreakManager::ResetData() { ClearEventFields(); }

Task<> LOWinStreakManager::CheckSchedule() {
  // A new event starts just when none is available. One that has ended but is not closed still
  // counts as available, so its points are not wiped before OnEventEnded has run.
  if (IsLiveOpsUnlocked() && !IsLiveOpsAvailable() && !IsDownloading()) {
    if (!HasDoneFTUE()) {
      // The preset event starts whether or not its pictures came.
      if (!assetLoaded) co_await LoadAssets();
      ClearEventFields();
      LOWinStreakData& data = Data();
      const LOWinStreakConfig& config = Config();
      data.startTime = Now();
      // The preset event runs for a fixed time from this moment: a start at 1000 with a duration
      // of 600 ends at 1600.
      data.endTime = data.startTime + config.firstTimeEventDurationInSec;
      data.milestoneConfigId = config.firstTimeEventMilestoneConfigIdx;
      data.isScheduledEvent = false;
      data.theme = config.firstTimeEventTheme;
      data.titleCopyId = config.firstTimeEventTitleCopyId;
      Tracking().TrackLiveOpsStarted(kLiveOpsName, true);
    } else if ((Data().hasShowEventEndPopup || Config().skipPresetEvent) &&
               G::liveEventManager->IsLiveOpsActive(LiveOpsType::WinStreak)) {
      // A scheduled event has to wait until the one before it was closed, unless preset events are
      // skipped.
      co_await TryToStartScheduledLiveEvent();
    }
  } else if (IsLiveOpsAvailable() && !assetLoaded) {
    // The event was already running, for instance after a restart, and just its pictures are
    // needed.
    co_await LoadAssets();
  }
  // The branches above may have changed the saved index, so the working copy is renewed before the
  // badge is set up.
  PickMilestoneConfig();
  // The check may have waited for the event's bundle past the lobby's own set-up of the badges: the badge of an event
  // that has just started, or whose pictures have just come, takes its place now.
  SetUpBadge();
  if (G::lobbyUI) G::lobbyUI->SortLeftBadges();
}

Task<> LOWinStreakManager::TryToStartScheduledLiveEvent() {
  if (!assetLoaded) co_await LoadAssets();
  // The schedule is read after the pictures have loaded, because it may have changed during that
  // wait.
  const auto schedule = G::liveEventManager->GetLiveOpsConfig(LiveOpsType::WinStreak);
  if (!schedule) co_return;
  LOWinStreakData& data = Data();
  const int64_t now = Now();
  const bool inWindow = schedule->startTimeInSec <= now && now <= schedule->endTimeInSec;
  // A running event is replaced just by one that starts after it ends. With a saved end of 200, a
  // schedule starting at 300 takes over and one starting at 150 does not.
  const bool olderEvent = !data.isActive || data.endTime < schedule->startTimeInSec;
  if (!inWindow || !olderEvent) co_return;

  ClearEventFields();
  const int segment = G::liveEventManager->GetScheduledLiveOpsData(LiveOpsType::WinStreak).segment;
  const auto& tables = G::gameConfig->scheduledLiveOpsConfig.scheduledWinStreakConfigs;
  data.startTime = schedule->startTimeInSec;
  data.endTime = schedule->endTimeInSec;
  data.milestoneConfigId = segment;
  data.theme = schedule->themeId;
  data.titleCopyId = tables.empty() ? "" : EntryOrLast(tables, segment).titleCopyId;
  data.isActive = data.isScheduledEvent = true;
  G::userData->liveEventData.liveOpsSegmentation = segment;
  // Must follow the new index and isScheduledEvent, which decide the table that is picked.
  PickMilestoneConfig();
  Tracking().TrackLiveOpsStarted(kLiveOpsName, false);
}

// Loads the pictures ahead of an event that has not started; for one that is available,
// CheckSchedule does it.
Task<> LOWinStreakManager::OnFinishDownloadBundle() {
  if (!IsLiveOpsUnlocked() || IsLiveOpsAvailable() || IsDownloading() || assetLoaded) co_return;
  co_await LoadAssets();
}

// --- Points

void LOWinStreakManager::AddWinStreak() {
  // A won level always takes the streak off stake: one won while a download held the event back must not count as
  // lost later.
  LOWinStreakData& data = Data();
  data.winStreakAtStake = false;
  if (!IsLiveOpsAvailable()) return;
  ++data.winStreakPoint;
  pointChanged = true;
}

// The preset event belongs to no segment and is reported as 0.
int LOWinStreakManager::TrackingSegment() const {
  return HasDoneFTUE() ? G::liveEventManager->GetScheduledLiveOpsData(LiveOpsType::WinStreak).segment : 0;
}

void LOWinStreakManager::LoseWinStreak() {
  if (!IsLiveOpsAvailable()) return;
  LOWinStreakData& data = Data();
  const bool firstTime = !HasDoneFTUE();
  // Reported before the reset below, because the report carries the milestone index the player had
  // come to.
  Tracking().TrackLiveOpsFailed(kLiveOpsName, data.milestoneIndexCheck, TrackingSegment(), firstTime, "streak_broken");
  data.winStreakPoint = 0;
  data.milestoneIndexCheck = 0;
  pointChanged = true;
  data.winStreakAtStake = false;
  // A broken streak does not end the event: it is reported as a failed attempt followed at once by
  // a new start.
  ++data.trackingCycleAttempts;
  Tracking().TrackLiveOpsStarted(kLiveOpsName, firstTime);
}

void LOWinStreakManager::AdvanceMilestone() {
  LOWinStreakData& data = Data();
  // The index stops at the last entry: with three milestones it stays at 2.
  if (data.milestoneIndexCheck >= MilestoneCount() - 1) return;
  Tracking().TrackLiveOpsProgress(kLiveOpsName, !HasDoneFTUE());
  ++data.milestoneIndexCheck;
}

// --- Claims

Task<> LOWinStreakManager::MilestoneReachedFlow() {
  if (IsDownloading()) co_return;
  if (!assetLoaded) co_await LoadAssets();
  co_await G::uiRoot->ShowLOWinStreakPopup(false);
  G::popupAutoSurfaceManager->SetPopupAsShown(HasDoneFTUE() ? AutoSurfacingPopupType::WeeklyEvents
                                                            : AutoSurfacingPopupType::WinStreakPreset);
  // The claim flow blocked input before calling; the player needs it for the popups.
  F::BlockInput(false, false);
  // The caller goes on after all popups are closed, including those opened from the main window.
  co_await Until([] { return !G::popupHandler->HasAnyOpenPopups(); });
}

void LOWinStreakManager::ClaimMilestoneReward() {
  // Also stops a second claim, since a claimed reward makes the event unavailable.
  if (!IsMilestoneReached()) return;
  LOWinStreakData& data = Data();
  const int index = CurrentMilestoneIndex();
  const LOMilestone& milestone = Milestones()[index];

  std::vector<PlayerCurrency> shown;
  for (const SerializablePlayerCurrency& line : milestone.rewards) shown.emplace_back(line);

  // The prize and the end of the event reach the disk together: a kill on either side pays it exactly once.
  const std::string id = fmt::format("{}_{}", data.startTime, index);
  RacePrize prize;
  // The id joins the start time and the milestone, such as 1000_2 for milestone 2 of an event
  // started at 1000, so a prize of another event or milestone has a different one.
  GrantNotes::Grant(kGrantBook, id, [&] {
    const CurrencyOperationContext reason = CurrencyOperationContext::LOWinStreakReward();
    prize = DepositRacePrize(shown, {.rewards = reason, .drawnFurniture = reason});
    // Has to be set before OnEventEnded, which would otherwise report the event as failed for lack
    // of time.
    data.rewardClaimed = true;
    OnEventEnded();
  });
  if (GrantNotes::Durable()) GrantNotes::Forget(kGrantBook, id);
  Tracking().TrackLiveOpsEconomyEvent(kLiveOpsName, prize.granted, !HasDoneFTUE());
  SetUpBadge();
  // The windows run on their own after the deposit, so closing the game while they are open costs
  // no prize.
  Detach(ShowClaim(index, std::move(shown), std::move(prize.drawnFurniture)));
}

Task<> LOWinStreakManager::ShowClaim(int milestoneIdx, std::vector<PlayerCurrency> shown,
                                     std::vector<PlayerCurrency> furniture) {
  std::vector<PlayerCurrencyContainer> containers;
  // Every currency gets a container of its own instead of all sharing one.
  for (const PlayerCurrency& currency : shown) containers.push_back({.Items = {currency}});
  UIRoot& windows = *G::uiRoot;
  // OnEventEnded has told the choice window to hide; the prize waits until it is gone.
  co_await windows.loWinStreakMilestoneReachedPopup.WaitForWindowClose();

  const bool grandPrize = milestoneIdx == static_cast<int>(milestoneConfig.milestones.size()) - 1;
  if (grandPrize) {
    windows.ShowLOWinStreakGrandPrizePopup(containers);
    co_await windows.loWinStreakGrandPrizePopup.WaitForWindowClose();
  } else {
    // The main window may not be open, and then the prize window follows at once. It may also
    // close during the delay, so it is checked again before being hidden.
    if (const auto main = windows.loWinStreakPopup.IfOpen()) {
      main->OpenReward(milestoneIdx);
      co_await Delay(kRewardOpenSeconds);
      if (main->IsAlive()) Detach(main->Hide());
    }
    windows.ShowLOWinStreakRegularPrizePopup(containers);
    co_await windows.loWinStreakRegularPrizePopup.WaitForWindowClose();
  }
  if (!furniture.empty()) {
    co_await windows.ShowHomeDecorGetDecorationPopup(furniture, true);
    co_await windows.homeDecorGetDecorationPopup.WaitForWindowClose();
  }
}

// --- The end

void LOWinStreakManager::OnEventEnded() {
  // A taken prize and a timeout both end here, and rewardClaimed tells them apart.
  LOWinStreakData& data = Data();
  // Only the occurrence that ended is closed: by now the schedule may have joined the player into the next one.
  if (HasDoneFTUE() && data.isScheduledEvent) {
    const ScheduledLiveEventData& joined = G::liveEventManager->GetScheduledLiveOpsData(LiveOpsType::WinStreak);
    if (joined.lastJoinedEventId == ScheduleRules::OccurrenceId(EnumName(LiveOpsType::WinStreak), data.startTime)) {
      G::liveEventManager->FinishLiveOps(LiveOpsType::WinStreak);
    }
  }
  data.hasShowEventEndPopup = true;
  data.isActive = false;
  // Read before hasDoneFTUE is set below, or the preset event would be reported as a later one.
  const bool firstTime = !HasDoneFTUE();
  if (data.rewardClaimed) {
    Tracking().TrackLiveOpsCompleted(kLiveOpsName, firstTime);
    Tracking().TrackFirebasePresetEvent2();
    // A completed cycle starts the count of attempts again; running out of time leaves the count
    // as it is.
    ++data.trackingCyclesCompleted;
    data.trackingCycleAttempts = 0;
  } else {
    Tracking().TrackLiveOpsFailed(kLiveOpsName, data.milestoneIndexCheck,
                                  G::liveEventManager->GetScheduledLiveOpsData(LiveOpsType::WinStreak).segment,
                                  firstTime, "out_of_time");
  }
  const bool wasPreset = !data.hasDoneFTUE;
  data.hasDoneFTUE = true;
  SetUpBadge();
  F::SagaMapUpdated(0, 0);
  if (const auto choice = G::uiRoot->loWinStreakMilestoneReachedPopup.IfOpen()) Detach(choice->Hide());
  // Comes after hasDoneFTUE has been set, since CheckSchedule would otherwise start the preset
  // event again. Just the end of the preset event looks for a successor at once.
  if (wasPreset) Detach(CheckScheduledLiveOps());
}

Task<> LOWinStreakManager::CheckScheduledLiveOps() {
  // Outside a loaded lobby there is no queue to refresh, so nothing is done. Inside it, the
  // refresh waits until the running queue has finished.
  if (G::sceneLoader->StageType != StageType::Lobby || G::sceneLoader->IsLoading) co_return;
  co_await Until([] { return !G::lobbyQueue->queueActive; });
  co_await G::lobbyQueue->RefreshLiveEvents({});
}

void LOWinStreakManager::DoUpdate(float dtSec) {
  updateBuffer += dtSec;
  if (updateBuffer < 1) return;
  updateBuffer -= 1;
  // Time running out does not close the event in a level, during loading, under an open popup or
  // while the lobby queue is busy. The event stays available until a quiet moment in the lobby.
  const bool idleLobby = !G::sceneLoader->IsLoading && G::sceneLoader->StageType == StageType::Lobby &&
                         !G::popupHandler->HasAnyOpenPopups() && !G::lobbyQueue->queueActive;
  if (idleLobby && ShouldShowEventEndPopup()) OnEventEnded();
}
