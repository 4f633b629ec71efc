/*
 * Builds the built-in values of the live-event settings. Two local builders, one for cash tiers
 * and one for the milestone ladder, feed the GetDefault methods, and the scheduled tables then
 * repeat those results once per segment. Members that a GetDefault does not name keep their header
 * values.
 */
#include "data/config/live_event_config.h"

namespace {

using enum CurrencyType;

// Equals the number of default liveOpsSegmentValues thresholds in LiveEventConfig.
constexpr int kSegmentCount = 5;
constexpr char kDefaultTitle[] = "Popup_WinStreakNew_Title_1";

LOMilestoneConfig StandardMilestones() {
  return {{
      {5, 0, {{InfiniteEnergy, 900}, {BoostStationSpeed, 1}}},
      {10, 0, {{InfiniteEnergy, 900}, {BoostStationSpeed, 1}, {MoreCustomers, 1}}},
      {15, 0, {{InfiniteEnergy, 900}, {BoostStationSpeed, 1}, {MoreCustomers, 1}, {RestorePatienceHelper, 1}}},
  }};
}

// One tier for each gem reward, 100 cash apart.
DollarDashEventConfig GemTiers(std::initializer_list<int> gemRewards) {
  constexpr int kCashPerTier = 100;
  DollarDashEventConfig config;
  for (const int gems : gemRewards) {
    config.RewardConfig.push_back({{{Gems, gems}}});
    // Runs after the reward is pushed, so size() already counts this tier: the first breakpoint is
    // 100, not 0, and eight gem rewards end at 800.
    config.rewardBreakpoints.push_back(kCashPerTier * config.RewardConfig.size());
  }
  return config;
}

template <class Config>
std::vector<Config> DefaultForEachSegment() {
  return std::vector(kSegmentCount, Config::GetDefault());
}

}  // namespace

DollarDashEventConfig DollarDashEventConfig::GetDefault() { return GemTiers({50, 60, 70, 80, 90, 100, 120, 140}); }

DollarDashConfig DollarDashConfig::GetDefault() {
  DollarDashConfig config{.firstTimeEventConfig = GemTiers({50, 60, 70, 80, 100})};
  config.firstTimeEventConfig.eventStartTimestamp = "2024-02-01T00:00:00.000Z";
  config.firstTimeEventConfig.eventEndTimestamp = "2025-02-01T00:00:00.000Z";
  return config;
}

// There is one ladder, so the default firstTimeEventMilestoneConfigIdx of 0 is the only index that
// fits.
LOWinStreakConfig LOWinStreakConfig::GetDefault() { return {.milestoneConfigs = {StandardMilestones()}}; }

LOWinStreakScheduleConfig LOWinStreakScheduleConfig::GetDefault() { return {kDefaultTitle, StandardMilestones()}; }

LOSpaRushScheduleConfig LOSpaRushScheduleConfig::GetDefault() { return {kDefaultTitle, StandardMilestones()}; }

LOWinStreakBuffScheduleConfig LOWinStreakBuffScheduleConfig::GetDefault() {
  using enum LOWinStreakBuffRewardType;
  // Each row gives required points, effect, value and seconds.
  return {kDefaultTitle,
          {{1, DecreaseItemsGenerationDuration, 0.8, 20},
           {3, DecreaseStationsDuration, 0.8, 20},
           {6, ExtendDuration, 0, 20}}};
}

ScheduledLiveOpsConfig ScheduledLiveOpsConfig::GetDefault() {
  // The values are positional and must follow the member order of ScheduledLiveOpsConfig.
  return {DefaultForEachSegment<DollarDashEventConfig>(), DefaultForEachSegment<LOWinStreakScheduleConfig>(),
          DefaultForEachSegment<LOWinStreakBuffScheduleConfig>(), DefaultForEachSegment<LOSpaRushScheduleConfig>()};
}
