// Remote settings of the live-event schedule, the dollar dash, the win streaks and the spa rush.
#pragma once

#include "commerce/currency/serializable_player_currency.h"

struct LiveEventConfig {
  int32_t unlockLevel = 66;  // Highest unlocked level at which live events and scheduled offers unlock.
  std::vector<int32_t> unlockSession = {0, 3, 3, 4, 2};  // By LiveOpsType.
  float liveOpsSegmentMultiplierLevelsPlayed = 0.5f;
  float liveOpsSegmentMultiplierWinLevels = 1.0f;  // Weight of each star won.
  int64_t liveOpsSegmentDurationInSec = 604800;    // Look-back window of the live-op segmentation, seconds.
  std::vector<float> liveOpsSegmentValues = {2, 5, 10, 25, 1000};  // Ascending thresholds.
  int64_t offerSegmentDurationInSec = 864000;
  std::vector<double> offerSegmentValues = {5, 10, 15, 20, 1000};       // Dollars per purchase, ascending.
  std::vector<int32_t> offerPurchaseLimit = {-1, 1, 0, 1, 3, 0, 1, 0};  // By ScheduledOfferType; 0 is unlimited.
  int64_t delayRefreshLiveEventInSec = 86400;  // Period of the live-event schedule refresh, seconds.
  int64_t minDurationToJoinEventInSec = 1800;
  int32_t triggerDownloadBundleLevel = 7;
  FIELDS(unlockLevel, unlockSession, liveOpsSegmentMultiplierLevelsPlayed, liveOpsSegmentMultiplierWinLevels,
         liveOpsSegmentDurationInSec, liveOpsSegmentValues, offerSegmentDurationInSec, offerSegmentValues,
         offerPurchaseLimit, delayRefreshLiveEventInSec, minDurationToJoinEventInSec, triggerDownloadBundleLevel)

  static LiveEventConfig GetDefault() { return {}; }
};

struct DollarDashRewardConfig {
  std::vector<SerializablePlayerCurrency> rewards;
  FIELDS(rewards)
};

struct DollarDashEventConfig {
  std::vector<int32_t> rewardBreakpoints;  // The cash that each tier needs, ascending.
  std::vector<DollarDashRewardConfig> RewardConfig;
  std::string eventStartTimestamp;  // ISO 8601, like the end.
  std::string eventEndTimestamp;
  FIELDS(rewardBreakpoints, RewardConfig, eventStartTimestamp, eventEndTimestamp)

  static DollarDashEventConfig GetDefault();
};

// The first dollar dash, and the event's unlock.
struct DollarDashConfig {
  int32_t durationFirstTimeInMinutes = 2880;
  int32_t teaserLocation = 0;
  int32_t teaserLevel = 9;
  int32_t teaserSubLevel = 0;
  int32_t unlockLocation = 0;
  int32_t unlockLevel = 10;
  int32_t unlockSubLevel = 0;
  DollarDashEventConfig firstTimeEventConfig;
  FIELDS(durationFirstTimeInMinutes, teaserLocation, teaserLevel, teaserSubLevel, unlockLocation, unlockLevel,
         unlockSubLevel, firstTimeEventConfig)

  static DollarDashConfig GetDefault();
};

struct LOMilestone {
  int32_t requiredPoint = 0;
  int32_t visualIndex = 0;  // Which chest picture to show.
  std::vector<SerializablePlayerCurrency> rewards;
  FIELDS(requiredPoint, visualIndex, rewards)
};

struct LOMilestoneConfig {
  std::vector<LOMilestone> milestones;  // Ascending.
  FIELDS(milestones)
};

// The first win streak, and the event's unlock.
struct LOWinStreakConfig {
  int32_t teaserLevel = 55;
  int32_t unlockLevel = 60;
  int32_t firstTimeEventMilestoneConfigIdx = 0;
  int64_t firstTimeEventDurationInSec = 172800;
  std::string firstTimeEventTheme = "default";
  std::string firstTimeEventTitleCopyId = "Popup_WinStreakNew_Title_1";
  std::vector<LOMilestoneConfig> milestoneConfigs;
  bool skipPresetEvent = false;  // Only scheduled win streaks run.
  FIELDS(teaserLevel, unlockLevel, firstTimeEventMilestoneConfigIdx, firstTimeEventDurationInSec, firstTimeEventTheme,
         firstTimeEventTitleCopyId, milestoneConfigs, skipPresetEvent)

  static LOWinStreakConfig GetDefault();
};

struct LOWinStreakScheduleConfig {
  std::string titleCopyId;
  LOMilestoneConfig milestoneConfig;
  FIELDS(titleCopyId, milestoneConfig)

  static LOWinStreakScheduleConfig GetDefault();
};

struct LOSpaRushScheduleConfig {
  std::string titleCopyId;
  LOMilestoneConfig milestoneConfig;
  FIELDS(titleCopyId, milestoneConfig)

  static LOSpaRushScheduleConfig GetDefault();
};

ENUM(LOWinStreakBuffRewardType, DecreaseItemsGenerationDuration, DecreaseStationsDuration, ExtendDuration);

struct LOWinStreakBuffRewardConfig {
  int32_t requiredPoint = 0;
  LOWinStreakBuffRewardType type{};
  double value = 0;
  int32_t durationSec = 0;
  FIELDS(requiredPoint, type, value, durationSec)
};

struct LOWinStreakBuffScheduleConfig {
  std::string titleCopyId;
  std::vector<LOWinStreakBuffRewardConfig> milestoneConfig;
  int32_t firstTooltipReminderTimeLeftSec = 1800;
  int32_t secondTooltipReminderTimeLeftSec = 900;
  FIELDS(titleCopyId, milestoneConfig, firstTooltipReminderTimeLeftSec, secondTooltipReminderTimeLeftSec)

  static LOWinStreakBuffScheduleConfig GetDefault();
};

// The reward tables of the scheduled live ops. Look a segment up with EntryOrLast.
struct ScheduledLiveOpsConfig {
  std::vector<DollarDashEventConfig> scheduledDollarDashConfigs;
  std::vector<LOWinStreakScheduleConfig> scheduledWinStreakConfigs;
  std::vector<LOWinStreakBuffScheduleConfig> scheduledWinStreakBuffConfigs;
  std::vector<LOSpaRushScheduleConfig> scheduledSpaRushConfigs;
  FIELDS(scheduledDollarDashConfigs, scheduledWinStreakConfigs, scheduledWinStreakBuffConfigs, scheduledSpaRushConfigs)

  static ScheduledLiveOpsConfig GetDefault();
};

struct StaticWinStreakBuffConfig {
  std::string theme = "theme1";
  int32_t segment = 0;
  FIELDS(theme, segment)

  static StaticWinStreakBuffConfig GetDefault() { return {}; }
};
