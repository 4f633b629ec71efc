/*
 * Keeps the customer frenzy ladder moving on top of the saved data reached through Data().
 * CheckSchedule copies a due occurrence into the save, AddSpaRushPoints raises a running total,
 * ClaimMilestoneReward pays the current milestone and steps on, and OnEventEnded closes the
 * occurrence. Milestone thresholds come from milestoneConfig, which BindMilestoneConfig picks by
 * the saved id, so it has to run again after a load or a newly joined occurrence.
 * IsLiveOpsAvailable gates points, claims and the remaining time. Claiming the last milestone ends
 * the event at once, while running out of time waits for DoUpdate to find a quiet lobby.
 */
#include "events/spa_rush/lo_spa_rush_manager.h"

#include "app/g.h"
#include "app/game_support.h"
#include "app/scenes/scene_loader.h"
#include "app/signals/f.h"
#include "assets/asset_manager.h"
#include "commerce/currency/currency_operation_context.h"
#include "commerce/currency/player_currency_container.h"
#include "commerce/currency/player_currency_service.h"
#include "data/config/entry_or_last.h"
#include "data/config/game_config.h"
#include "data/liveevents/live_event_manager.h"
#include "data/liveevents/live_event_types.h"
#include "data/save/grant_notes.h"
#include "data/save/user_data.h"
#include "events/score_races/claimed_rewards.h"
#include "events/score_races/race_prize.h"
#include "events/spa_rush/lo_spa_rush_badge.h"
#include "events/spa_rush/spa_rush_popup.h"
#include "framework/time_manager.h"
#include "framework/util/time_texts.h"
#include "meta/home_decor/home_decor_manager.h"
#include "services/tracking/tracking_handler.h"
#include "ui/hub/popup_handler.h"
#include "ui/hub/ui_root.h"
#include "ui/lobby/lobby_queue.h"
#include "ui/lobby/lobby_ui.h"
#include "ui/lobby/popup_auto_surface_manager.h"

namespace {

constexpr float kTickSeconds = 1;
// A milestone's claim is noted under the occurrence's start and the milestone, so that no kill pays it twice.
constexpr std::string_view kGrantBook = "spa_rush";

int64_t Now() { return G::time->NowUnixTimeStamp(); }

TrackingHandler& Tracking() { return *G::gameSupport->trackingHandler; }

// Does nothing when the lobby or its badge is absent, so a claim or an ending can call it from
// another scene.
void SetUpLobbyBadge() {
  if (G::lobbyUI && G::lobbyUI->loSpaRushBadge) G::lobbyUI->loSpaRushBadge->Setup(true);
}

Task<> UntilNoPopupIsOpen() {
  return Until([] { return !G::popupHandler->HasAnyOpenPopups(); });
}

}  // namespace

LOSpaRushData& LOSpaRushManager::Data() const { return G::userData->loSpaRushData; }

void LOSpaRushManager::DoInitialize() { BindMilestoneConfig(); }

void LOSpaRushManager::OnPlayerDataLoaded() { BindMilestoneConfig(); }

// A saved id beyond the table, from an older configuration, takes its last entry; no table leaves no ladder.
void LOSpaRushManager::BindMilestoneConfig() {
  const auto& tables = G::gameConfig->scheduledLiveOpsConfig.scheduledSpaRushConfigs;
  // The entry is copied into the member, so a replaced configuration has no effect until the next
  // bind.
  milestoneConfig =
      tables.empty() ? LOMilestoneConfig{} : EntryOrLast(tables, Data().milestoneConfigId).milestoneConfig;
}

int LOSpaRushManager::CurrentMilestoneIndex() const {
  const int count = static_cast<int>(milestoneConfig.milestones.size());
  // With three milestones a saved 5 gives 2. An empty ladder gives 0, which is no valid index, so
  // callers test for an empty ladder before they use at().
  return std::clamp(Data().milestoneIndexCheck, 0, std::max(count - 1, 0));
}

// --- The schedule

bool LOSpaRushManager::IsLiveOpsAvailable() const {
  const LOSpaRushData& data = Data();
  // Both ends of the window count as inside. The times are the ones saved on joining, so the live
  // event being active is not enough until CheckSchedule has stored its window.
  const int64_t now = Now();
  return !milestoneConfig.milestones.empty() && G::liveEventManager->IsLiveOpsActive(LiveOpsType::CustomerFrenzy) &&
         data.startTime <= now && now <= data.endTime && !data.allRewardClaimed;
}

bool LOSpaRushManager::ShouldShowEventStartPopup() const {
  return IsLiveOpsAvailable() && !Data().hasShowEventStartPopup;
}

bool LOSpaRushManager::ShouldShowEventEndPopup() const {
  const LOSpaRushData& data = Data();
  // An endTime of 0 means no window was stored; without the first test it would count as long
  // over.
  const bool ended = (data.endTime >= 1 && Now() > data.endTime) || data.allRewardClaimed;
  return ended && !data.hasShowEventEndPopup;
}

Task<> LOSpaRushManager::CheckSchedule() {
  LiveEventManager& events = *G::liveEventManager;
  // A running occurrence is joined once: later calls find it active and only bind the table again.
  if (!events.IsDownloading() && events.IsLiveOpsActive(LiveOpsType::CustomerFrenzy)) {
    // A failed load leaves assetLoaded false, so nothing is joined and the next call tries again.
    // The schedule, the save and the clock are read after this wait, so they are current when
    // compared.
    if (!assetLoaded) assetLoaded = co_await G::asset->TryLoadAssetLiveOps(LiveOpsType::CustomerFrenzy);
    const auto schedule = events.GetLiveOpsConfig(LiveOpsType::CustomerFrenzy);
    LOSpaRushData& data = Data();
    const int64_t now = Now();
    const bool inWindow = schedule && schedule->startTimeInSec <= now && now <= schedule->endTimeInSec;
    // A save still marked active gives way only when its window closed before this one opens: a
    // saved end of 1000 yields to a start of 2000, while a saved end of 3000 is this same
    // occurrence and keeps its points.
    if (inWindow && (!data.isActive || data.endTime < schedule->startTimeInSec) && assetLoaded) {
      // Progress and flags are cleared before the new window is stored, so points from an earlier
      // occurrence cannot count on the new ladder.
      data.spaRushPoint = data.milestoneIndexCheck = 0;
      data.allRewardClaimed = data.hasShowEventEndPopup = data.isActive = data.hasShowEventStartPopup = false;
      const ScheduledLiveEventData& joined = events.GetScheduledLiveOpsData(LiveOpsType::CustomerFrenzy);
      data.milestoneConfigId = joined.segment;
      data.startTime = joined.startTimeInSec;
      data.endTime = joined.endTimeInSec;
      data.theme = schedule->themeId;
      const auto& tables = G::gameConfig->scheduledLiveOpsConfig.scheduledSpaRushConfigs;
      data.titleCopyId = tables.empty() ? "" : EntryOrLast(tables, joined.segment).titleCopyId;
      data.isActive = true;
      G::userData->liveEventData.liveOpsSegmentation = joined.segment;
      Tracking().TrackLiveOpsStarted(trackingName, false);
    }
  }
  // Runs whether or not an occurrence was joined; after a join it picks up the milestoneConfigId
  // just stored.
  BindMilestoneConfig();
}

// --- Points and progress

void LOSpaRushManager::AddSpaRushPoints(int points) {
  // Points that arrive outside the window, or after the last milestone was claimed, are dropped.
  if (!IsLiveOpsAvailable()) return;
  Data().spaRushPoint += points;
  pointChanged = true;
  G::userData->loWinStreakData.winStreakAtStake = false;
  // Reported again on each gain while a reached milestone is still unclaimed.
  if (IsMilestoneReached()) Tracking().TrackLiveOpsProgress(trackingName, false);
}

bool LOSpaRushManager::IsMilestoneReached() const {
  return IsLiveOpsAvailable() && Data().spaRushPoint >= GetRequiredPoint();
}

int LOSpaRushManager::GetCurrentPoint() const { return Data().spaRushPoint; }

int LOSpaRushManager::GetRequiredPoint() const {
  if (milestoneConfig.milestones.empty()) return 0;
  // Thresholds are totals from the start of the occurrence, not amounts per milestone, because the
  // points are not reset on a claim.
  return milestoneConfig.milestones.at(CurrentMilestoneIndex()).requiredPoint;
}

// Measures between the previous threshold and this one. With thresholds 10, 25 and 45 and 16
// points, milestone 1 gives (16 - 10) / (25 - 10) = 0.4. An index past the end is treated as the
// last milestone.
float LOSpaRushManager::GetMilestoneProgress(int milestoneIdx) const {
  const auto& milestones = milestoneConfig.milestones;
  if (milestones.empty()) return 0;
  const int index = milestoneIdx < 0 ? CurrentMilestoneIndex() : std::min<int>(milestoneIdx, milestones.size() - 1);
  const float low = index == 0 ? 0.0f : static_cast<float>(milestones.at(index - 1).requiredPoint);
  const float high = static_cast<float>(milestones.at(index).requiredPoint);
  // Equal or falling thresholds would divide by zero or turn negative, so such a milestone counts
  // as full.
  if (high <= low) return 1;
  return std::clamp((static_cast<float>(Data().spaRushPoint) - low) / (high - low), 0.0f, 1.0f);
}

// Each reached milestone adds a whole share and the first unreached one adds its fraction; those
// after it add nothing. With thresholds 10, 25 and 45 and 16 points that is (1 + 0.4) / 3, about
// 0.47. It follows points, so a milestone that is reached but unclaimed counts too.
float LOSpaRushManager::GetOverallProgress() const {
  const auto& milestones = milestoneConfig.milestones;
  if (milestones.empty()) return 0;
  float sum = 0;
  for (int i = 0; i < static_cast<int>(milestones.size()); ++i) {
    if (Data().spaRushPoint >= milestones[i].requiredPoint) {
      sum += 1;
      continue;
    }
    sum += GetMilestoneProgress(i);
    break;
  }
  return std::clamp(sum / static_cast<float>(milestones.size()), 0.0f, 1.0f);
}

std::vector<PlayerCurrency> LOSpaRushManager::GetCurrentMilestoneRewards() const {
  if (milestoneConfig.milestones.empty()) return {};
  std::vector<PlayerCurrency> rewards;
  for (const auto& reward : milestoneConfig.milestones.at(CurrentMilestoneIndex()).rewards) {
    rewards.push_back({reward.Type, reward.Amount});
  }
  return rewards;
}

TimeSpan LOSpaRushManager::GetRemainingTime() const {
  if (!IsLiveOpsAvailable()) return {};
  return ToDateTime(Data().endTime) - FromUnixTimestamp(Now());
}

// --- Claims

Task<> LOSpaRushManager::MilestoneReachedFlow() {
  if (G::liveEventManager->IsDownloading()) co_return;
  if (!assetLoaded) assetLoaded = co_await G::asset->TryLoadAssetLiveOps(LiveOpsType::CustomerFrenzy);
  // Detached, so the flow does not wait for the popup's own task; the wait below holds it until no
  // popup at all is open.
  Detach(G::uiRoot->ShowLOSpaRushPopup(false));
  G::popupAutoSurfaceManager->SetPopupAsShown(AutoSurfacingPopupType::WeeklyEvents);
  F::BlockInput(false, false, "MilestoneReachedFlow");
  co_await UntilNoPopupIsOpen();
  F::BlockInput(true, false, "MilestoneReachedFlow");
}

// The milestone's rewards and the step to the next milestone reach the disk in one write, so a kill pays a milestone
// exactly once, and a claim that pays nothing never moves the ladder on.
Task<bool> LOSpaRushManager::ClaimMilestoneReward() {
  if (!IsMilestoneReached()) co_return false;
  LOSpaRushData& data = Data();
  const int index = CurrentMilestoneIndex();
  const int count = static_cast<int>(milestoneConfig.milestones.size());
  // Copied, so binding the configuration again cannot change the milestone under a running claim.
  const LOMilestone milestone = milestoneConfig.milestones.at(index);
  // An occurrence that started at 5000 notes its third milestone as "5000:2", so the same
  // milestone of another occurrence gets its own note.
  const std::string grantId = fmt::format("{}:{}", data.startTime, index);
  std::vector<PlayerCurrency> configured;
  std::vector<PlayerCurrencyContainer> containers;
  // The same rewards are kept in two shapes: a flat list for the deposit and one container per
  // reward for the prize window.
  for (const auto& reward : milestone.rewards) {
    configured.emplace_back(reward);
    containers.push_back({.Items = {configured.back()}});
  }
  RacePrize prize;
  bool paid = false;
  // A note already present skips both the deposit and the step, and the claim returns false below.
  if (!GrantNotes::Has(kGrantBook, grantId)) {
    paid = true;
    GrantNotes::Grant(kGrantBook, grantId, [&] {
      prize = DepositRacePrize(configured, {.rewards = CurrencyOperationContext::LOWinStreakReward(),
                                            .drawnFurniture = CurrencyOperationContext::DollarDashReward()});
      // The last milestone has no next one, so the flag marks the ladder as finished and the index
      // stays where it is.
      if (index >= count - 1) {
        data.allRewardClaimed = true;
      } else {
        AdvanceMilestone();
      }
    });
  }
  // While GrantNotes does not report durable, the note stays, so that a repeat of this id is still
  // recognised.
  if (GrantNotes::Durable()) GrantNotes::Forget(kGrantBook, grantId);
  if (!paid) co_return false;
  // Must come before prize.granted is moved into ShowClaimedRewards below.
  Tracking().TrackLiveOpsEconomyEvent(trackingName, prize.granted, false);
  // The event is closed before the prize is shown, so its end does not depend on the player
  // finishing that window. It also hides the main popup if that is open.
  if (data.allRewardClaimed) OnEventEnded();
  SetUpLobbyBadge();

  co_await ShowClaimedRewards(milestone.rewards.size(), index == count - 1, std::move(prize.granted),
                              std::move(containers), std::move(prize.drawnFurniture));
  co_return true;
}

void LOSpaRushManager::AdvanceMilestone() {
  const int count = static_cast<int>(milestoneConfig.milestones.size());
  if (Data().milestoneIndexCheck < count - 1) ++Data().milestoneIndexCheck;
}

// --- The end

void LOSpaRushManager::DoUpdate(float dtSec) {
  updateBuffer += dtSec;
  if (updateBuffer < kTickSeconds) return;
  // Subtracting keeps the remainder: a buffer of 1.25 leaves 0.25 towards the next check.
  updateBuffer -= kTickSeconds;
  if (!ShouldShowEventEndPopup()) return;
  // The end waits for a quiet lobby.
  const bool idle = !G::sceneLoader->IsLoading && G::sceneLoader->StageType == StageType::Lobby &&
                    !G::popupHandler->HasAnyOpenPopups() && !G::lobbyQueue->queueActive;
  if (idle) OnEventEnded();
}

// Reached by the claim of the last milestone or by DoUpdate once the time is over. Setting
// hasShowEventEndPopup makes ShouldShowEventEndPopup false, which keeps DoUpdate from ending the
// same occurrence every second.
void LOSpaRushManager::OnEventEnded() {
  G::liveEventManager->FinishLiveOps(LiveOpsType::CustomerFrenzy);
  LOSpaRushData& data = Data();
  data.hasShowEventEndPopup = true;
  data.isActive = false;
  // Finishing the ladder counts as completed even if the time has run out meanwhile; otherwise the
  // run is reported as failed, with the index it got to.
  if (data.allRewardClaimed) {
    Tracking().TrackLiveOpsCompleted(trackingName, false);
    ++data.trackingCyclesCompleted;
  } else {
    const int segment = G::liveEventManager->GetScheduledLiveOpsData(LiveOpsType::CustomerFrenzy).segment;
    Tracking().TrackLiveOpsFailed(trackingName, data.milestoneIndexCheck, segment, false, "");
  }
  SetUpLobbyBadge();
  F::SagaMapUpdated(0, 0);
  if (const auto popup = G::uiRoot->LOSpaRushPopup.IfOpen()) Detach(popup->Hide());
}

// Clears progress and flags but leaves the saved window, table id and theme. With isActive false,
// CheckSchedule may join the scheduled occurrence afresh.
void LOSpaRushManager::ResetData() {
  LOSpaRushData& data = Data();
  data.spaRushPoint = data.milestoneIndexCheck = 0;
  data.allRewardClaimed = data.hasShowEventEndPopup = data.isActive = data.hasShowEventStartPopup = false;
}
