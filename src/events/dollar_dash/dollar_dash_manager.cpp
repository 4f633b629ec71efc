/*
 * Runs the dollar dash from its schedule to its end: coins won in levels add up, and each tier
 * pays once when the running total reaches its breakpoint. CheckSchedule sets up the first-time
 * event or a scheduled one and fills currentEventCache, which the progress, claim and time methods
 * read. The saved DollarDashData holds points, claim count and times; the current tier is worked
 * out again from it at each set-up. Both claim methods pay through GrantTier, and DoUpdate calls
 * OnEventEnded once the end time has come.
 */
#include "events/dollar_dash/dollar_dash_manager.h"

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
#include "data/db/db_service.h"
#include "data/liveevents/live_event_manager.h"
#include "data/liveevents/live_event_types.h"
#include "data/save/grant_notes.h"
#include "data/save/user_data.h"
#include "events/dollar_dash/dollar_dash_badge.h"
#include "events/dollar_dash/dollar_dash_popup.h"
#include "events/score_races/claimed_rewards.h"
#include "framework/time_manager.h"
#include "meta/home_decor/home_decor_manager.h"
#include "meta/saga/saga_map_service.h"
#include "services/tracking/adjust_tracking_type.h"
#include "services/tracking/tracking_handler.h"
#include "simulation/level/level_data_storage.h"
#include "ui/hub/popup_handler.h"
#include "ui/hub/ui_root.h"
#include "ui/lobby/lobby_queue.h"
#include "ui/lobby/lobby_ui.h"
#include "ui/lobby/popup_auto_surface_manager.h"

namespace {

constexpr float kTickSeconds = 1;
constexpr int64_t kSecondsPerMinute = 60;
constexpr int64_t kMillisecondsPerSecond = 1000;
// The claims of one tier are noted under the event's start and the tier, so that no kill pays a tier twice.
constexpr std::string_view kGrantBook = "dollar_dash";

int64_t Now() { return G::time->NowUnixTimeStamp(); }

TrackingHandler& Tracking() { return *G::gameSupport->trackingHandler; }

void SetUpLobbyBadge() {
  // Both tests are needed, because an event can also end while the lobby or its badge does not
  // exist.
  if (G::lobbyUI && G::lobbyUI->dollarDashBadge) G::lobbyUI->dollarDashBadge->Setup(true);
}

bool InIdleStage() { return G::sceneLoader->StageType == StageType::Lobby && !G::sceneLoader->IsLoading; }

}  // namespace

DollarDashData& DollarDashManager::Data() const { return G::userData->dollarDashData; }

const DollarDashConfig& DollarDashManager::Config() const { return G::gameConfig->dollarDashConfig; }

void DollarDashManager::DoInitialize() { OnPlayerDataLoaded(); }

// A cloud save or a reset brings another record: an event set up from the old one would pay the wrong tier.
void DollarDashManager::OnPlayerDataLoaded() {
  currentEventCache.reset();
  // CheckSchedule sets up an event only while this is false, so clearing it lets the next check
  // build from the new record. assetLoaded is kept, as the loaded bundle does not depend on the
  // save.
  isEventAvailable = false;
  currentDollarDashTier = 0;
  isClaimingReward = false;
  justReceivedPointsAmount = 0;
}

// Wipes the progress of one event but keeps hasDoneFTUE and endTimeFTUE, so the first-time event
// does not start over. It also clears isActive, so a set-up must call it before it writes the new
// event's values.
void DollarDashManager::ClearEventState() {
  DollarDashData& data = Data();
  data.allRewardClaimed = data.hasShowEventStartPopup = data.isActive = false;
  data.lastCheckEventPoint = data.lastCheckOverallPoint = 0;
  data.currentEventPoint = data.currenteventClaimCount = data.currentEventHighestTier = 0;
}

// --- Unlock and availability

// Before the design database is read, as at the first downloads, no level has been completed yet.
bool DollarDashManager::IsFeatureUnlocked() const {
  if (!G::dbService || !G::dbService->db) return false;
  const DollarDashConfig& config = Config();
  // The level goes in one lower than configured, while location and sub-level go in as they are:
  // an unlockLevel of 3 asks about level index 2.
  return G::sagaMapService->IsSubLevelCompleted({config.unlockLocation, config.unlockLevel - 1, config.unlockSubLevel});
}

bool DollarDashManager::ShouldShowTeaserBadge() const {
  const DollarDashConfig& config = Config();
  const bool teased =
      G::sagaMapService->IsSubLevelCompleted({config.teaserLocation, config.teaserLevel - 1, config.teaserSubLevel});
  return teased && !IsFeatureUnlocked();
}

bool DollarDashManager::ShouldShowTeaser() const {
  return ShouldShowTeaserBadge() && !G::liveEventManager->IsDownloading() && !Data().hasShownTeaserFTUE;
}

bool DollarDashManager::IsLiveOpsAvailable() const {
  if (!IsFeatureUnlocked()) return false;
  const DollarDashData& data = Data();
  // The first-time event is not on the live schedule, so its own saved flag tells whether it runs.
  if (!data.hasDoneFTUE) return data.isActive && !data.allRewardClaimed;
  return G::liveEventManager->IsLiveOpsActive(LiveOpsType::CashFrenzy) && !data.allRewardClaimed;
}

// --- The schedule

Task<> DollarDashManager::CheckSchedule() {
  if (IsFeatureUnlocked() && !isEventAvailable && !G::liveEventManager->IsDownloading()) {
    const int64_t now = Now();
    // Both set-ups write through this cache, so it must exist before either is called. A fresh one
    // also drops the tiers and times of the last event.
    currentEventCache.emplace();
    if (!Data().hasDoneFTUE) {
      co_await SetUpFirstTimeEvent(now);
    } else if (IsLiveOpsAvailable()) {
      co_await SetUpScheduledEvent(now);
    }
  }
  // Runs even when nothing was set up, so that the badge also hides when there is no event to
  // show.
  SetUpLobbyBadge();
}

Task<bool> DollarDashManager::SetUpFirstTimeEvent(int64_t now) {
  DollarDashData& data = Data();
  const DollarDashEventConfig& eventConfig = Config().firstTimeEventConfig;
  // The end time is written once, when the event first starts; zero therefore means that it has
  // not started yet.
  const bool isNew = data.endTimeFTUE < 1;
  const int tiers = static_cast<int>(eventConfig.rewardBreakpoints.size());
  if (!isNew && data.currenteventClaimCount >= tiers) {
    // Every tier was claimed but the game stopped before the event ended: end it now, or it would never run again.
    data.isActive = true;
    isEventAvailable = true;
    OnEventEnded();
    co_return false;
  }
  if (!assetLoaded) assetLoaded = co_await G::asset->TryLoadAssetLiveOps(LiveOpsType::CashFrenzy);
  const int64_t duration = Config().durationFirstTimeInMinutes * kSecondsPerMinute;
  if (isNew) {
    // Must come before the two lines below, since it sets isActive back to false.
    ClearEventState();
    data.endTimeFTUE = now + duration;
    data.isActive = true;
    Tracking().TrackLiveOpsStarted(trackingName, true);
  }
  isEventAvailable = true;
  // Only the end is saved, so the start is worked back from it: an end of 10000 and a duration of
  // 3600 seconds give 6400. With the same duration each launch gets the same start, on which
  // GrantTier's ids rest.
  currentEventCache->eventStartTimestamp = data.endTimeFTUE - duration;
  currentEventCache->eventEndTimestamp = data.endTimeFTUE;
  BuildTiers(eventConfig);
  co_return true;
}

Task<bool> DollarDashManager::SetUpScheduledEvent(int64_t now) {
  if (!assetLoaded) assetLoaded = co_await G::asset->TryLoadAssetLiveOps(LiveOpsType::CashFrenzy);
  LiveEventManager& events = *G::liveEventManager;
  const auto schedule = events.GetLiveOpsConfig(LiveOpsType::CashFrenzy);
  const auto& tables = G::gameConfig->scheduledLiveOpsConfig.scheduledDollarDashConfigs;
  if (!schedule || tables.empty()) co_return false;
  DollarDashData& data = Data();
  const bool inWindow = schedule->startTimeInSec <= now && now <= schedule->endTimeInSec;
  // Tells a new event from the one already joined. A saved end of 900 against a start of 1000
  // belongs to an earlier event, so progress is wiped; a saved end of 2000 for an event from 1000
  // to 2000 keeps it.
  if (inWindow && (!data.isActive || data.endTime < schedule->startTimeInSec)) {
    ClearEventState();
    const ScheduledLiveEventData& joined = events.GetScheduledLiveOpsData(LiveOpsType::CashFrenzy);
    data.startTime = joined.startTimeInSec;
    data.endTime = joined.endTimeInSec;
    // The segment is saved on joining, so the player keeps the same tier table for the whole
    // event.
    data.segment = joined.segment;
    data.isActive = true;
    G::userData->liveEventData.liveOpsSegmentation = joined.segment;
    Tracking().TrackLiveOpsStarted(trackingName, false);
  }
  isEventAvailable = true;
  currentEventCache->eventStartTimestamp = schedule->startTimeInSec;
  currentEventCache->eventEndTimestamp = schedule->endTimeInSec;
  // A segment beyond the table, from an older configuration, takes its last entry.
  BuildTiers(EntryOrLast(tables, data.segment));
  co_return true;
}

void DollarDashManager::BuildTiers(const DollarDashEventConfig& eventConfig) {
  DollarDashEventCache& cache = *currentEventCache;
  cache.rewardBreakpoints = eventConfig.rewardBreakpoints;
  cache.rewardConfig.clear();
  for (const DollarDashRewardConfig& tier : eventConfig.RewardConfig) {
    cache.rewardConfig.push_back(PlayerCurrency::BatchConvert(tier.rewards));
  }
  // Breakpoints without rewards, or rewards without breakpoints, are no tiers.
  const size_t tiers = std::min(cache.rewardBreakpoints.size(), cache.rewardConfig.size());
  // Both lists are cut to the shorter one, so one index serves both: five breakpoints and four
  // rewards make four tiers.
  cache.rewardBreakpoints.resize(tiers);
  cache.rewardConfig.resize(tiers);
  if (tiers == 0) {
    // An event without tiers cannot be played.
    isEventAvailable = false;
    currentDollarDashTier = 0;
    return;
  }
  // The claim count is also the index of the next tier to claim. With all of 4 tiers claimed it is
  // 4, which the clamp brings back to 3 so that lookups stay in range.
  currentDollarDashTier = std::clamp(Data().currenteventClaimCount, 0, static_cast<int>(tiers) - 1);
  CheckRealignCurrentEventHighestTier();
}

// Works out the highest tier from the points when the record has points but no tier yet; a tier
// above zero is left alone. With breakpoints 100, 250 and 500, 300 points give 2. The loop stops
// at the first breakpoint not reached, so the breakpoints must rise.
void DollarDashManager::CheckRealignCurrentEventHighestTier() {
  DollarDashData& data = Data();
  if (data.currentEventHighestTier != 0 || data.currentEventPoint < 1) return;
  int reached = 0;
  for (const int32_t breakpoint : currentEventCache->rewardBreakpoints) {
    if (data.currentEventPoint < breakpoint) break;
    ++reached;
  }
  data.currentEventHighestTier = reached;
}

// --- Points

void DollarDashManager::OnLevelEnd(const std::vector<LevelReward>& rewards) {
  if (G::levelDataStorage->isEndlessLevel || !IsFeatureUnlocked() || !Data().hasShownUnlockFTUE) return;
  int32_t cash = 0;
  for (const LevelReward& line : rewards) {
    // Only the total line counts. Adding the lines of other sources as well could count the same
    // coins twice.
    if (line.Currency.type == CurrencyType::Coins && line.Source == LevelRewardSource::TotalRewards) {
      cash += static_cast<int32_t>(line.Currency.count);
    }
  }
  DollarDashData& data = Data();
  // Replaced, not added to: it holds the cash of this level alone, which the badge shows as "+N".
  justReceivedPointsAmount = cash;
  // Points count even when no event is set up; ClearEventState takes them back to zero when a new
  // one starts.
  data.currentEventPoint += cash;
  // The highest tier reached moves by one a level: it is only reported.
  if (!currentEventCache) return;
  const auto& breakpoints = currentEventCache->rewardBreakpoints;
  // The highest tier is a count, so it doubles as the index of the next breakpoint. This test
  // keeps that index inside the list once the last tier is reached.
  if (data.currentEventHighestTier >= static_cast<int>(breakpoints.size())) return;
  if (data.currentEventPoint < breakpoints[data.currentEventHighestTier]) return;
  ++data.currentEventHighestTier;
  Tracking().TrackLiveOpsProgress(trackingName, !data.hasDoneFTUE);
}

// Has to follow OnLevelEnd, which overwrites justReceivedPointsAmount: a level of 40 doubled by 40
// more then shows 80. The highest tier is not moved here; the next level's end compares it with
// the new total.
void DollarDashManager::OnDoubleLevelReward(PlayerCurrency currency) {
  if (!IsFeatureUnlocked() || !Data().hasShownUnlockFTUE || currency.type != CurrencyType::Coins) return;
  Data().currentEventPoint += static_cast<int32_t>(currency.count);
  justReceivedPointsAmount += static_cast<int32_t>(currency.count);
}

// --- Progress

int32_t DollarDashManager::TierBase(int tier) const {
  // Breakpoints are running totals, so a tier begins where the one before it ends, and the first
  // begins at 0. The cache must exist.
  return tier >= 1 ? currentEventCache->rewardBreakpoints.at(tier - 1) : 0;
}

float DollarDashManager::GetCurrentProgressPercentage() const {
  if (!isEventAvailable || TierCount() == 0) return 0;
  const int32_t base = TierBase(currentDollarDashTier);
  const int32_t target = currentEventCache->rewardBreakpoints.at(currentDollarDashTier);
  // With breakpoints 100 and 250, 160 points in the second tier give 60 / 150 = 0.4. The result
  // passes 1 when points run beyond the tier, so bars take GetCurrentBarFill instead.
  return static_cast<float>(Data().currentEventPoint - base) / static_cast<float>(target - base);
}

float DollarDashManager::GetCurrentBarFill() const { return std::clamp(GetCurrentProgressPercentage(), 0.0f, 1.0f); }

float DollarDashManager::GetOverallProgressPercentage() const {
  const int tiers = TierCount();
  if (!isEventAvailable || tiers == 0) return 0;
  const float current = GetCurrentProgressPercentage();
  // Each tier is an equal share of the whole, whatever its cash: at index 1 of 4 with 0.4 done,
  // 0.25 + 0.1 = 0.35. The cap at 1 keeps an unclaimed tier from spilling into the next share.
  return static_cast<float>(currentDollarDashTier) / tiers + std::min(current, 1.0f) / tiers;
}

std::string DollarDashManager::GetProgressText() const {
  if (!isEventAvailable || TierCount() == 0) return "0/0";
  const int32_t base = TierBase(currentDollarDashTier);
  const int32_t target = currentEventCache->rewardBreakpoints.at(currentDollarDashTier);
  // A level's cash may run past the tier until its prize is claimed: the count tells the whole of it ("140/100"),
  // while the bars under it fill no further than full.
  return fmt::format("{}/{}", Data().currentEventPoint - base, target - base);
}

int64_t DollarDashManager::GetTimeRemaining() const {
  if (!isEventAvailable || !currentEventCache) return 0;
  const int64_t now = Now();
  // Before the start it counts down to the start, afterwards to the end. From 1000 to 4600, a time
  // of 1600 leaves 3000 seconds, returned as 3000000 milliseconds. Past the end the result is
  // negative, so callers should test for zero or less.
  const int64_t until = currentEventCache->eventStartTimestamp < now ? currentEventCache->eventEndTimestamp
                                                                     : currentEventCache->eventStartTimestamp;
  return (until - now) * kMillisecondsPerSecond;
}

bool DollarDashManager::ReachedLastMilestone() const {
  if (!isEventAvailable || TierCount() == 0) return false;
  return Data().currentEventPoint == currentEventCache->rewardBreakpoints.back();
}

bool DollarDashManager::CanClaimReward() const {
  const int tiers = TierCount();
  if (!isEventAvailable || tiers == 0 || isClaimingReward) return false;
  const DollarDashData& data = Data();
  // The claim count must be tested too: after the last claim the tier index stays on the last
  // tier, whose breakpoint is still reached. Points are not spent, so 300 points with breakpoints
  // 100, 250 and 500 allow two claims in a row.
  return data.currenteventClaimCount < tiers &&
         data.currentEventPoint >= currentEventCache->rewardBreakpoints.at(currentDollarDashTier);
}

bool DollarDashManager::HasClaimAllRewards() const {
  // Without a cache the answer is no, so a player with no event set up is not taken for one who
  // has finished.
  return currentEventCache && Data().currenteventClaimCount >= TierCount();
}

// --- Claims

// The tier's rewards, the claim count and the tier index reach the disk in one write, so a kill pays a tier
// exactly once. Nothing when the tier was paid already.
std::optional<RacePrize> DollarDashManager::GrantTier(int tier) {
  const int tiers = TierCount();
  DollarDashData& data = Data();
  // A start of 1000, a scheduled event and tier 2 give "1000:true:2". The flag keeps a first-time
  // event and a scheduled one apart even if they start at the same second.
  const std::string grantId = fmt::format("{}:{}:{}", currentEventCache->eventStartTimestamp, data.hasDoneFTUE, tier);
  if (GrantNotes::Has(kGrantBook, grantId)) return std::nullopt;
  RacePrize prize;
  GrantNotes::Grant(kGrantBook, grantId, [&] {
    const CurrencyOperationContext reason = CurrencyOperationContext::DollarDashReward();
    prize = DepositRacePrize(currentEventCache->rewardConfig.at(tier), {.rewards = reason, .drawnFurniture = reason});
    // The count and the index part at the last tier: for tier 3 of 4 the count becomes 4 and the
    // index stays 3. Only the count tells that everything is claimed.
    ++data.currenteventClaimCount;
    currentDollarDashTier = std::min(tier + 1, tiers - 1);
  });
  // The note only guards the write that holds the claim; the claim count guards the tier from then on.
  if (GrantNotes::Durable()) GrantNotes::Forget(kGrantBook, grantId);
  Tracking().TrackLiveOpsEconomyEvent(trackingName, prize.granted, !data.hasDoneFTUE);
  return prize;
}

Task<> DollarDashManager::ClaimMilestoneReward() {
  const int tiers = TierCount();
  if (tiers == 0 || Data().currenteventClaimCount >= tiers) co_return;
  // Copied first, because GrantTier moves currentDollarDashTier on, and the screen below needs the
  // tier that was just paid.
  const int tier = currentDollarDashTier;
  std::optional<RacePrize> prize = GrantTier(tier);
  // A tier that was paid already, or one that gave nothing, shows no reward screen.
  if (!prize || (prize->granted.empty() && prize->drawnFurniture.empty())) co_return;

  const std::vector<PlayerCurrency>& configured = currentEventCache->rewardConfig.at(tier);
  std::vector<PlayerCurrencyContainer> containers;
  // One container for each configured reward, so the containers match the count passed below.
  for (const PlayerCurrency& reward : configured) containers.push_back({.Items = {reward}});
  co_await ShowClaimedRewards(configured.size(), tier == tiers - 1, std::move(prize->granted), std::move(containers),
                              std::move(prize->drawnFurniture));
}

// Pays the current tier without showing a screen. It returns the rewards as configured and hands
// back the drawn furniture through the parameter, which is emptied first so that no earlier draw
// remains in it.
std::vector<PlayerCurrency> DollarDashManager::ClaimReward(std::vector<PlayerCurrency>& randomFurnitureRewards) {
  randomFurnitureRewards.clear();
  const int tiers = TierCount();
  if (tiers == 0 || Data().currenteventClaimCount >= tiers) return {};
  const int tier = currentDollarDashTier;
  if (std::optional<RacePrize> prize = GrantTier(tier)) randomFurnitureRewards = std::move(prize->drawnFurniture);
  // CanClaimReward refuses while this flag is set, so it is cleared for the next tier.
  isClaimingReward = false;
  return currentEventCache->rewardConfig.at(tier);
}

// --- Surfacing and the lobby's claim

bool DollarDashManager::ShouldResurface() {
  if (!InIdleStage()) return false;
  // Asked before the event test, because the teaser is for players who have not unlocked the dash
  // and so have no event set up. On a false result lastCheckAutoReason keeps its old value.
  if (ShouldShowTeaser()) {
    lastCheckAutoReason = DollarDashReason::TeaserFTUE;
    return true;
  }
  if (!isEventAvailable) return false;
  const DollarDashData& data = Data();
  // The start of an event goes before a waiting reward, so the player is introduced to the event
  // first.
  if (IsFeatureUnlocked() && data.isActive && !data.hasShowEventStartPopup) {
    lastCheckAutoReason = DollarDashReason::EventStart;
  } else {
    lastCheckAutoReason = CanClaimReward() ? DollarDashReason::HasReward : DollarDashReason::AutoSurface;
  }
  return true;
}

Task<> DollarDashManager::MilestoneReachedFlow() {
  if (G::sceneLoader->StageType != StageType::Lobby || G::liveEventManager->IsDownloading()) co_return;
  // A download may have set the bundle aside since it was last loaded: without it there is no popup to claim in, and
  // the prize waits for a visit that has one.
  assetLoaded = co_await G::asset->TryLoadAssetLiveOps(LiveOpsType::CashFrenzy);
  if (!assetLoaded) co_return;
  // Nothing is paid by this flow itself; it only opens the popup with the reason that a reward
  // waits.
  G::uiRoot->ShowDollarDashPopup(DollarDashReason::HasReward);
  G::popupAutoSurfaceManager->SetPopupAsShown(Data().hasDoneFTUE ? AutoSurfacingPopupType::WeeklyEvents
                                                                 : AutoSurfacingPopupType::CashFrenzyPreset);
  F::BlockInput(false, false, "MilestoneReachedFlow");
  // Holds the caller until the popup has closed, so that whatever comes next does not open over
  // it.
  co_await Until([] { return !G::uiRoot->dollarDashPopup.IsOpen(); });
}

// --- The end

void DollarDashManager::DoUpdate(float dtSec) {
  if (!isEventAvailable) return;
  dtBuffer += dtSec;
  if (dtBuffer < kTickSeconds) return;
  // The remainder is carried over: 1.3 seconds leave 0.3 for the next tick, so ticks do not drift
  // with the frame rate.
  dtBuffer -= kTickSeconds;
  if (currentEventCache && Now() >= currentEventCache->eventEndTimestamp) OnEventEnded();
}

void DollarDashManager::OnEventEnded() {
  DollarDashData& data = Data();
  // Read before hasDoneFTUE is set below, since the tracking and the last step still need to know
  // which kind of event ended.
  const bool wasFirstTime = !data.hasDoneFTUE;
  if (!wasFirstTime) G::liveEventManager->FinishLiveOps(LiveOpsType::CashFrenzy);
  // Without a cache the first-time table stands in for the tier count.
  const int tiers =
      currentEventCache ? TierCount() : static_cast<int>(Config().firstTimeEventConfig.rewardBreakpoints.size());
  // The outcome goes by tiers claimed, not reached: a tier reached but left unclaimed still
  // reports the event as failed.
  if (data.currenteventClaimCount < tiers) {
    const int segment = G::liveEventManager->GetScheduledLiveOpsData(LiveOpsType::CashFrenzy).segment;
    Tracking().TrackLiveOpsFailed(trackingName, data.currenteventClaimCount, segment, wasFirstTime, "");
  } else {
    Tracking().TrackLiveOpsCompleted(trackingName, wasFirstTime);
    if (wasFirstTime) Tracking().TrackUniqueAdjustEvent(AdjustTrackingType::PresetEventComplete1);
    ++data.trackingCyclesCompleted;
  }
  data.hasDoneFTUE = true;
  // Also stops DoUpdate's check, so one end is not handled again at the next tick.
  isEventAvailable = false;
  data.isActive = false;
  data.currentEventEndTimeStamp = 0;
  // Comes after the flags are cleared, as the badge reads isEventAvailable to decide whether to
  // hide.
  SetUpLobbyBadge();
  if (const auto popup = G::uiRoot->dollarDashPopup.IfOpen()) Detach(popup->Hide());
  if (wasFirstTime) Detach(CheckScheduledLiveOps());
}

// Once the first-time event is over, a scheduled one may already be running.
Task<> DollarDashManager::CheckScheduledLiveOps() {
  if (!InIdleStage()) co_return;
  // Waits for the running lobby queue to finish before asking it to refresh the live events.
  co_await Until([] { return !G::lobbyQueue->queueActive; });
  co_await G::lobbyQueue->RefreshLiveEvents({});
}

// Only a running event needs its pictures now; one that starts loads them itself.
Task<> DollarDashManager::OnFinishDownloadBundle() {
  const DollarDashData& data = Data();
  const int firstTimeTiers = static_cast<int>(Config().firstTimeEventConfig.rewardBreakpoints.size());
  const bool firstTimeClaimed = data.endTimeFTUE > 0 && data.currenteventClaimCount >= firstTimeTiers;
  if (assetLoaded || !data.isActive || firstTimeClaimed || G::liveEventManager->IsDownloading()) co_return;
  if (!IsFeatureUnlocked()) co_return;
  // A failed load leaves assetLoaded false, so the next set-up tries again.
  assetLoaded = co_await G::asset->TryLoadAssetLiveOps(LiveOpsType::CashFrenzy);
}

void DollarDashManager::ResetData() { ClearEventState(); }

// Changes the cached end only, in seconds, and leaves the saved record alone. DoUpdate picks it up
// at its next tick.
void DollarDashManager::DebugSetCurrentEventEnd(int64_t endTime) {
  if (currentEventCache) currentEventCache->eventEndTimestamp = endTime;
}
