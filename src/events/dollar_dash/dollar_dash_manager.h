// The dollar dash: while it runs, the cash of each ordinary level counts towards cumulative tiers, claimed in order
// from the dollar dash popup. A player first meets a first-time event that starts once the feature unlocks; after it,
// every event comes from the live-ops schedule and takes its tiers from the player's segment.
#pragma once

#include <optional>

#include "commerce/currency/player_currency.h"
#include "engine/core/task.h"
#include "events/score_races/race_prize.h"
#include "simulation/level/level_reward.h"

struct DollarDashConfig;
struct DollarDashData;
struct DollarDashEventConfig;

// Why the dollar dash popup opens.
ENUM(DollarDashReason, TeaserFTUE, HasReward, EventEnd, Manual, EventStart, AutoSurface);

// The tiers and times of the event set up in this run of the app.
struct DollarDashEventCache {
  std::vector<int32_t> rewardBreakpoints;  // Cumulative cash, ascending.
  std::vector<std::vector<PlayerCurrency>> rewardConfig;
  int64_t eventStartTimestamp = 0;  // Unix seconds.
  int64_t eventEndTimestamp = 0;
};

class DollarDashManager {
 public:
  static constexpr const char* trackingName = "cash_frenzy";

  void DoInitialize();
  // The save and the configuration are replaced on load, and so is whatever this run set up from them.
  void OnPlayerDataLoaded();
  // Starts, goes on with or ends the event by the first-time rules or the live-event schedule.
  Task<> CheckSchedule();
  void DoUpdate(float dtSec);
  void OnLevelEnd(const std::vector<LevelReward>& rewards);
  void OnDoubleLevelReward(PlayerCurrency currency);

  bool IsFeatureUnlocked() const;
  bool IsLiveOpsAvailable() const;
  bool ShouldShowTeaser() const;
  bool ShouldShowTeaserBadge() const;
  // Whether the popup should open by itself, and why (lastCheckAutoReason).
  bool ShouldResurface();
  bool CanClaimReward() const;
  Task<> MilestoneReachedFlow();
  // Grants the current tier, once, and shows what it gave.
  Task<> ClaimMilestoneReward();
  // The same grant without any window; drawn furniture comes back through the argument.
  std::vector<PlayerCurrency> ClaimReward(std::vector<PlayerCurrency>& randomFurnitureRewards);
  void OnEventEnded();
  Task<> OnFinishDownloadBundle();

  // Progress within the current tier; past 1 once its cash is reached.
  float GetCurrentProgressPercentage() const;
  // The current tier's bar, which fills no further than full however far the cash runs past the tier.
  float GetCurrentBarFill() const;
  float GetOverallProgressPercentage() const;
  // "cash/needed" within the current tier.
  std::string GetProgressText() const;
  // Milliseconds until the event ends, or starts; 0 without one.
  int64_t GetTimeRemaining() const;
  bool ReachedLastMilestone() const;
  bool HasClaimAllRewards() const;
  int32_t JustReceivedPointsAmount() const { return justReceivedPointsAmount; }
  const DollarDashEventCache* CurrentEvent() const { return currentEventCache ? &*currentEventCache : nullptr; }
  int TierCount() const {
    return currentEventCache ? static_cast<int>(currentEventCache->rewardBreakpoints.size()) : 0;
  }

  void ResetData();
  void DebugSetCurrentEventEnd(int64_t endTime);

  int32_t currentDollarDashTier = 0;
  bool isEventAvailable = false;
  DollarDashReason lastCheckAutoReason{};
  bool isClaimingReward = false;
  bool assetLoaded = false;

 private:
  DollarDashData& Data() const;
  const DollarDashConfig& Config() const;
  void ClearEventState();
  // The first-time event, and the scheduled one of the player's segment; false when none is to be set up.
  Task<bool> SetUpFirstTimeEvent(int64_t now);
  Task<bool> SetUpScheduledEvent(int64_t now);
  void BuildTiers(const DollarDashEventConfig& eventConfig);
  void CheckRealignCurrentEventHighestTier();
  Task<> CheckScheduledLiveOps();
  // Pays one tier and tracks what it paid; nothing when it was paid already. Both claims pay through it: the popup's,
  // which then shows the prize, and the one without a window.
  std::optional<RacePrize> GrantTier(int tier);
  int32_t TierBase(int tier) const;

  std::optional<DollarDashEventCache> currentEventCache;
  float dtBuffer = 0;
  int32_t justReceivedPointsAmount = 0;
};
