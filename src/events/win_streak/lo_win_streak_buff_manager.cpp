/*
 * Keeps the buff streak's rules: when an event runs, what a win or a loss does to the points, and
 * which buffs they give. CheckSchedule starts an instance and stores its segment, and PickConfig
 * copies that segment's table into config. AddWinStreakBuffPoints and LoseWinStreakBuff change the
 * saved streak and raise pointChanged, which the lobby badge lowers when it plays the change.
 * RegisterBuffDuration loads the buff timers; DoUpdate runs them down and watches for the event's
 * end. useStaticWinStreakBuff chooses between an event with a schedule and one without an end.
 */
#include "events/win_streak/lo_win_streak_buff_manager.h"

#include "app/g.h"
#include "app/game_support.h"
#include "app/scenes/scene_loader.h"
#include "app/signals/f.h"
#include "assets/asset_manager.h"
#include "data/config/entry_or_last.h"
#include "data/config/game_config.h"
#include "data/liveevents/live_event_manager.h"
#include "data/save/user_data.h"
#include "events/win_streak/lo_win_streak_buff_badge.h"
#include "events/win_streak/lo_win_streak_buff_popup.h"
#include "events/win_streak/overall_progress.h"
#include "framework/copy/copy_manager.h"
#include "framework/time_manager.h"
#include "framework/zoq.h"
#include "services/tracking/tracking_handler.h"
#include "simulation/level/game_state.h"
#include "ui/hub/popup_handler.h"
#include "ui/hub/ui_root.h"
#include "ui/lobby/lobby_queue.h"
#include "ui/lobby/lobby_ui.h"

namespace {

using enum LOWinStreakBuffRewardType;

int64_t Now() { return G::time->NowUnixTimeStamp(); }

bool IsDownloading() { return G::liveEventManager->IsDownloading(); }

void SetUpBadge() {
  // The lobby, or its buff badge, may not exist when the schedule changes; then there is nothing
  // to set up.
  if (G::lobbyUI && G::lobbyUI->loWinStreakBuffBadge) G::lobbyUI->loWinStreakBuffBadge->Setup(true);
}

// GetCurrentMilestoneReward returns a reference, so its answer for an empty table has to outlive
// the call.
const LOWinStreakBuffRewardConfig kNoMilestone;

}  // namespace

// Hands out the saved data itself, writable even from a const method, so callers' changes go
// straight into the save.
LOWinStreakBuffData& LOWinStreakBuffManager::Data() const { return G::userData->loWinStreakBuffData; }

// A saved segment can lie past a table that a new configuration shortened: its last entry then stands for it.
void LOWinStreakBuffManager::PickConfig() {
  const auto& tables = G::gameConfig->scheduledLiveOpsConfig.scheduledWinStreakBuffConfigs;
  // config is a copy, so it does not follow a change of milestoneConfigId or of the game
  // configuration until PickConfig runs again.
  config = tables.empty() ? LOWinStreakBuffScheduleConfig{} : EntryOrLast(tables, Data().milestoneConfigId);
}

void LOWinStreakBuffManager::OnPlayerDataLoaded() { PickConfig(); }

void LOWinStreakBuffManager::DoInitialize() {
  PickConfig();
  buffTimeRemaining = {};
  useStaticWinStreakBuff = G::gameConfig->abTestConfig.useStaticWinStreakBuff;
  // The game ended during a level played with the streak at stake.
  if (Data().winStreakAtStake) LoseWinStreakBuff();
}

// --- Queries

bool LOWinStreakBuffManager::IsLiveOpsAvailable() const {
  // Without milestones there are no buffs to earn, so an empty table switches the event off.
  if (Milestones().empty()) return false;
  // Static mode has no time window: being unlocked is enough.
  if (useStaticWinStreakBuff) return G::liveEventManager->IsLiveEventsSpecificUnlocked(LiveOpsType::WinStreakBuff);
  const LOWinStreakBuffData& data = Data();
  const int64_t now = Now();
  // The window is the one saved when the player joined, and both its ends count as inside.
  return G::liveEventManager->IsLiveOpsActive(LiveOpsType::WinStreakBuff) && data.startTime <= now &&
         now <= data.endTime;
}

bool LOWinStreakBuffManager::ShouldShowEventStartPopup() const {
  return IsLiveOpsAvailable() && !Data().hasShowEventStartPopup;
}

bool LOWinStreakBuffManager::ShouldShowEventEndPopup() const {
  if (useStaticWinStreakBuff) return false;
  const LOWinStreakBuffData& data = Data();
  // An endTime of 0 means no end was stored, so it never counts as an ended event. The flag keeps
  // the end from being handled twice.
  return data.endTime >= 1 && Now() > data.endTime && !data.hasShowEventEndPopup;
}

bool LOWinStreakBuffManager::IsMilestoneReached() const {
  // The last milestone never counts as reached here, because there is no next one to advance to;
  // IsMilestoneCompleted answers for a finished table.
  return IsLiveOpsAvailable() && GetCurrentPoint() >= GetRequiredPoint(-1) &&
         Data().milestoneIndexCheck < MilestoneCount() - 1;
}

int LOWinStreakBuffManager::GetCurrentPoint() const { return Data().winStreakBuffPoint; }

int LOWinStreakBuffManager::GetRequiredPoint(int milestoneIndex) const {
  if (Milestones().empty()) return 0;
  // A negative index means the saved milestone, and an index past the table gives its last entry.
  return EntryOrLast(Milestones(), milestoneIndex < 0 ? Data().milestoneIndexCheck : milestoneIndex).requiredPoint;
}

int LOWinStreakBuffManager::GetGrandPrizeRequiredPoint() const {
  return Milestones().empty() ? 0 : Milestones().back().requiredPoint;
}

float LOWinStreakBuffManager::GetMilestoneProgress(int milestoneIdx, int point) const {
  const int required = GetRequiredPoint(milestoneIdx);
  // Guards the division: no milestones give 0, while a milestone that requires nothing counts as
  // full. Otherwise 3 points of 5 give 0.6, and 7 of 5 are held at 1.
  if (required <= 0) return Milestones().empty() ? 0 : 1;
  const int points = point < 0 ? GetCurrentPoint() : point;
  return std::clamp(static_cast<float>(points) / static_cast<float>(required), 0.0f, 1.0f);
}

float LOWinStreakBuffManager::GetOverallProgress() const { return OverallProgress(Milestones(), GetCurrentPoint()); }

float LOWinStreakBuffManager::GetTotalProgress() const {
  const int grand = GetGrandPrizeRequiredPoint();
  if (grand <= 0) return Milestones().empty() ? 0 : 1;
  return std::clamp(static_cast<float>(GetCurrentPoint()) / static_cast<float>(grand), 0.0f, 1.0f);
}

// Measured against the last milestone's points, not the current one's.
bool LOWinStreakBuffManager::IsMilestoneCompleted() const { return !Milestones().empty() && GetTotalProgress() >= 1; }

TimeSpan LOWinStreakBuffManager::GetRemainingTime() const {
  if (!IsLiveOpsAvailable()) return {};
  return TimeSpan::FromSeconds(static_cast<double>(Data().endTime - Now()));
}

std::optional<LOWinStreakBuffInfo> LOWinStreakBuffManager::GetBuffTotal(LOWinStreakBuffRewardType type) const {
  return GetBuffTotal(GetCurrentPoint(), type);
}

// Every milestone reached keeps counting, an extension lengthens both kinds, and an extension alone grants nothing.
std::optional<LOWinStreakBuffInfo> LOWinStreakBuffManager::GetBuffTotal(int winStreakCount,
                                                                        LOWinStreakBuffRewardType type) const {
  LOWinStreakBuffInfo total{.type = type};
  for (const LOWinStreakBuffRewardConfig& milestone : Milestones()) {
    // Skips milestones not yet reached without ending the loop, so the sum doesn't depend on the
    // table being sorted.
    if (milestone.requiredPoint > winStreakCount) continue;
    if (milestone.type == type) {
      total.value += milestone.value;
      total.durationSec += milestone.durationSec;
    } else if (milestone.type == ExtendDuration) {
      total.durationSec += milestone.durationSec;
      total.isDurationExtended = true;
    }
  }
  // Say an item buff of 0.2 for 30 seconds comes at 1 point and an extension of 15 at 3. A streak
  // of 3 gives items 0.2 for 45 seconds; stations have 15 seconds but a value of 0, so they get no
  // buff.
  if (total.durationSec <= 0 || total.value <= 0) return std::nullopt;
  return total;
}

std::vector<LOWinStreakBuffInfo> LOWinStreakBuffManager::GetBuffInfoList(int winStreakCount) const {
  std::vector<LOWinStreakBuffInfo> list;
  // ExtendDuration is left out, as it has already been added to these two totals.
  for (const auto type : {DecreaseItemsGenerationDuration, DecreaseStationsDuration}) {
    if (auto total = GetBuffTotal(winStreakCount, type)) list.push_back(*total);
  }
  return list;
}

std::string LOWinStreakBuffManager::GetBuffDescText(const LOWinStreakBuffInfo& buffInfo) const {
  std::string key;
  if (buffInfo.type == DecreaseItemsGenerationDuration) {
    key = buffInfo.isDurationExtended ? "Popup_NewStreakBuff_Event_Buff_Tooltip_Items_Extended"
                                      : "Popup_NewStreakBuff_Event_Buff_Tooltip_Items";
  } else if (buffInfo.type == DecreaseStationsDuration) {
    key = buffInfo.isDurationExtended ? "Popup_NewStreakBuff_Event_Buff_Tooltip_Service_Extended"
                                      : "Popup_NewStreakBuff_Event_Buff_Tooltip_Service";
  } else {
    return Format(Zoq::Copy()->GetCopy(""), 0);
  }
  // The value is a fraction shown as a percentage: 0.25 becomes 25.
  return Format(Zoq::Copy()->GetCopy(key), buffInfo.value * 100, buffInfo.durationSec);
}

const LOWinStreakBuffRewardConfig& LOWinStreakBuffManager::GetCurrentMilestoneReward() const {
  return Milestones().empty() ? kNoMilestone : EntryOrLast(Milestones(), Data().milestoneIndexCheck);
}

std::string LOWinStreakBuffManager::Theme() const {
  if (useStaticWinStreakBuff) return G::gameConfig->staticWinStreakBuffConfig.theme;
  const auto schedule = G::liveEventManager->GetLiveOpsConfig(LiveOpsType::WinStreakBuff);
  // When there is no schedule to ask, the theme saved at the start of the instance still names the
  // right pictures.
  return schedule ? schedule->themeId : Data().theme;
}

// --- The schedule

Task<> LOWinStreakBuffManager::LoadAssets() {
  assetLoaded = co_await G::asset->TryLoadAssetLiveOps(LiveOpsType::WinStreakBuff);
}

// Clears the streak and the once-only flags but leaves the segment, theme and time window, which
// belong to the instance and are written by its start.
void LOWinStreakBuffManager::ResetData() {
  LOWinStreakBuffData& data = Data();
  data.winStreakBuffPoint = 0;
  data.milestoneIndexCheck = 0;
  data.isActive = false;
  data.hasShowEventStartPopup = false;
  data.hasShowEventEndPopup = false;
  data.winStreakAtStake = false;
  data.shownFirstReminderTooltip = false;
  data.shownSecondReminderTooltip = false;
}

void LOWinStreakBuffManager::StartInstance(int segment, std::string theme) {
  ResetData();
  LOWinStreakBuffData& data = Data();
  data.milestoneConfigId = segment;
  // Has to follow the new segment and come before titleCopyId is read, or the title would come
  // from the previous instance's table.
  PickConfig();
  data.theme = std::move(theme);
  data.titleCopyId = config.titleCopyId;
  data.isActive = true;
  G::userData->liveEventData.liveOpsSegmentation = segment;
  G::gameSupport->trackingHandler->TrackLiveOpsStarted(kLiveOpsName, false);
}

Task<> LOWinStreakBuffManager::CheckSchedule() {
  LiveEventManager& events = *G::liveEventManager;
  if (!useStaticWinStreakBuff && events.IsLiveOpsActive(LiveOpsType::WinStreakBuff) && !IsDownloading()) {
    // Loading may take a while, so the schedule and the clock are read after it, not before.
    if (!assetLoaded) co_await LoadAssets();
    const auto schedule = events.GetLiveOpsConfig(LiveOpsType::WinStreakBuff);
    const int64_t now = Now();
    LOWinStreakBuffData& data = Data();
    // Joins when nothing is active or the saved instance ended before this schedule began. With a
    // schedule starting at 2000, a saved end of 1000 starts afresh, while a saved end of 2500
    // keeps the player's points. Without loaded assets nothing starts, and a later check can try
    // again.
    if (schedule && schedule->startTimeInSec <= now && now <= schedule->endTimeInSec &&
        (!data.isActive || data.endTime < schedule->startTimeInSec) && assetLoaded) {
      const ScheduledLiveEventData& joined = events.GetScheduledLiveOpsData(LiveOpsType::WinStreakBuff);
      StartInstance(joined.segment, schedule->themeId);
      data.startTime = joined.startTimeInSec;
      data.endTime = joined.endTimeInSec;
    }
    SetUpBadge();
  } else if (useStaticWinStreakBuff && events.IsLiveEventsSpecificUnlocked(LiveOpsType::WinStreakBuff) &&
             !IsDownloading()) {
    if (!assetLoaded) co_await LoadAssets();
    // A static instance has no end to compare, so it starts once and then keeps its points.
    if (!Data().isActive) {
      const StaticWinStreakBuffConfig& fixed = G::gameConfig->staticWinStreakBuffConfig;
      StartInstance(fixed.segment, fixed.theme);
    }
  }
  // Runs on every path, so config matches the saved segment even when no instance was started.
  PickConfig();
}

// --- Points

void LOWinStreakBuffManager::AddWinStreakBuffPoints(int points) {
  if (!IsLiveOpsAvailable()) return;
  LOWinStreakBuffData& data = Data();
  data.winStreakBuffPoint += points;
  // Tells the lobby badge to play the gain the next time it is asked to animate.
  pointChanged = true;
  // The level is won, so DoInitialize must no longer treat the streak as lost.
  data.winStreakAtStake = false;
  if (!IsMilestoneReached()) return;
  // Moves one milestone per call, however many points were added; the tracking call below
  // therefore reports the new index.
  AdvanceMilestone();
  G::gameSupport->trackingHandler->TrackLiveOpsProgressWinStreakBuff(
      kLiveOpsName, data.milestoneIndexCheck, {}, {}, {}, {},
      G::liveEventManager->GetScheduledLiveOpsData(LiveOpsType::WinStreakBuff).segment, false);
}

void LOWinStreakBuffManager::AdvanceMilestone() {
  LOWinStreakBuffData& data = Data();
  if (data.milestoneIndexCheck < MilestoneCount() - 1) ++data.milestoneIndexCheck;
}

// Points and milestone index go back together, so the bar measures towards the first milestone
// again. Clearing the stake keeps the same loss from being applied at the next start.
void LOWinStreakBuffManager::LoseWinStreakBuff() {
  LOWinStreakBuffData& data = Data();
  data.winStreakBuffPoint = 0;
  data.milestoneIndexCheck = 0;
  pointChanged = true;
  data.winStreakAtStake = false;
}

// --- Timers

void LOWinStreakBuffManager::RegisterBuffDuration() {
  // Leaves the countdown stopped: the times are ready, but they don't run until buffTimerActive is
  // set. Old times are cleared first, so a kind that is no longer granted keeps none.
  buffTimerActive = false;
  buffTimeRemaining = {};
  for (const LOWinStreakBuffInfo& buff : GetBuffInfoList(GetCurrentPoint())) {
    buffTimeRemaining[ToInt(buff.type)] = static_cast<float>(buff.durationSec);
  }
}

void LOWinStreakBuffManager::DoUpdate(float dtSec) {
  updateBuffer += dtSec;
  if (buffTimerActive && !G::gameState->TimeState.GamePaused) {
    for (float& seconds : buffTimeRemaining) {
      // A timer can end slightly below 0, as 0.01 less a frame of 0.016 gives -0.006, and then
      // stays there; test for "> 0", not "== 0".
      if (seconds > 0) seconds -= dtSec;
    }
  }
  if (updateBuffer < 1) return;
  // Subtracts instead of resetting, so the fraction carries over: 1.02 leaves 0.02 and the checks
  // keep to one a second on average.
  updateBuffer -= 1;
  // The end is handled only in a quiet lobby, with no loading, popup or queue running; until then
  // the check simply comes round again.
  const bool idleLobby = !G::sceneLoader->IsLoading && G::sceneLoader->StageType == StageType::Lobby &&
                         !G::popupHandler->HasAnyOpenPopups() && !G::lobbyQueue->queueActive;
  if (idleLobby && ShouldShowEventEndPopup()) OnEventEnded();
}

// --- Claims and the end

Task<> LOWinStreakBuffManager::MilestoneReachedFlow() {
  F::BlockInput(false, false, "MilestoneReachedFlow");
  co_await Until([] { return !G::popupHandler->HasAnyOpenPopups(); });
  F::BlockInput(true, false, "MilestoneReachedFlow");
}

void LOWinStreakBuffManager::OnEventEnded() {
  G::liveEventManager->FinishLiveOps(LiveOpsType::WinStreakBuff);
  LOWinStreakBuffData& data = Data();
  // Frees the save for the next instance, as CheckSchedule starts one when isActive is false. The
  // flag after it stops DoUpdate from ending this event again.
  data.isActive = false;
  data.hasShowEventEndPopup = true;
  data.shownFirstReminderTooltip = data.shownSecondReminderTooltip = false;
  // Runs after the flags are set; with its time window over, the event is unavailable and the
  // badge hides itself.
  SetUpBadge();
  F::SagaMapUpdated(0, 0);
  if (const auto popup = G::uiRoot->loWinStreakBuffPopup.IfOpen()) Detach(popup->Hide());
}
