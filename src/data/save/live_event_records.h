// The saved state of the live-event schedule and of the events that it runs.
#pragma once

#include "engine/core/date_time.h"
#include "engine/core/fields.h"

// The player's part in the current occurrence of one live op or scheduled offer.
struct ScheduledLiveEventData {
  // A default entry is inactive with a window from 0 to 0. Growing either list in LiveEventData by
  // resize fills the new places with such entries.
  bool isActive = false;
  int64_t startTimeInSec = 0;     // Unix seconds.
  int64_t endTimeInSec = 0;       // Unix seconds.
  std::string lastJoinedEventId;  // Keeps an occurrence from being joined twice.
  std::string uniqueId;
  int32_t segment = 0;
  FIELDS(isActive, startTimeInSec, endTimeInSec, lastJoinedEventId, uniqueId, segment)
};

// Live ops and offers are kept apart here: two lists of the same entry type, and two segmentations
// with an update time for each. Renewing one segmentation leaves the other's time as it was, and
// neither changes the segment already stored in an entry.
struct LiveEventData {
  int64_t lastRefreshLiveEventTimestamp = 0;
  // The position is the only link between an entry and its type, as the entry does not name it.
  // Erasing entry 0 would hand entry 1's state to type 0, so clear an entry in place instead. The
  // list starts empty, so check its size before indexing.
  std::vector<ScheduledLiveEventData> scheduledLiveOpsDatas;  // By LiveOpsType.
  std::vector<ScheduledLiveEventData> scheduledOfferDatas;    // By ScheduledOfferType.
  int32_t liveOpsSegmentation = 0;
  int64_t lastUpdateLiveOpsSegmentation = 0;
  int32_t offerSegmentation = 0;
  int64_t lastUpdateOfferSegmentation = 0;
  FIELDS(lastRefreshLiveEventTimestamp, scheduledLiveOpsDatas, scheduledOfferDatas, liveOpsSegmentation,
         lastUpdateLiveOpsSegmentation, offerSegmentation, lastUpdateOfferSegmentation)
};

// Progress, window and popup flags for this event sit in one record that has no reset of its own.
// Assigning a default DollarDashData clears the hasDoneFTUE and teaser flags along with the
// points, so anything meant to outlast an event has to be carried across.
struct DollarDashData {
  // A float, while currentEventPoint is an int32_t: comparing the two converts the integer, which
  // is exact up to 16,777,216.
  float lastCheckEventPoint = 0;
  float lastCheckOverallPoint = 0;
  int32_t currentEventPoint = 0;
  int32_t currenteventClaimCount = 0;
  int32_t currentEventHighestTier = 0;
  int64_t currentEventEndTimeStamp = 0;
  bool hasShownTeaserFTUE = false;
  bool hasShownUnlockFTUE = false;
  bool hasDoneFTUE = false;
  int64_t endTimeFTUE = 0;  // Unix seconds.
  bool hasStarted = false;
  int32_t segment = 0;
  int64_t startTime = 0;  // Unix seconds.
  int64_t endTime = 0;    // Unix seconds.
  // Stored on its own and not worked out from the claim count or the tier, so code that changes
  // those has to keep this flag in step.
  bool allRewardClaimed = false;
  bool hasShowEventStartPopup = false;
  bool isActive = false;
  std::string titleCopyId;
  // Counted in ticks, while startTime and endTime are Unix seconds; convert one side before
  // comparing or subtracting.
  int64_t lastShownTooltipInPopupTime = 0;  // Ticks.
  int32_t trackingCyclesCompleted = 0;
  FIELDS(lastCheckEventPoint, lastCheckOverallPoint, currentEventPoint, currenteventClaimCount, currentEventHighestTier,
         currentEventEndTimeStamp, hasShownTeaserFTUE, hasShownUnlockFTUE, hasDoneFTUE, endTimeFTUE, hasStarted,
         segment, startTime, endTime, allRewardClaimed, hasShowEventStartPopup, isActive, titleCopyId,
         lastShownTooltipInPopupTime, trackingCyclesCompleted)
};

// Holds its own points, milestone position and stake flag, separate from those of
// LOWinStreakBuffData and VipWinStreakData, so a change to one streak does not reach the others.
struct LOWinStreakData {
  bool isActive = false;
  bool hasShowTeaserPopup = false;
  bool hasShowEventStartPopup = false;
  bool hasDoneFTUE = false;
  int64_t startTime = 0;  // Unix seconds.
  int64_t endTime = 0;    // Unix seconds.
  int32_t winStreakPoint = 0;
  // Starts at 0 and not at a marker such as LotteryWheelEntry's -1, so the number alone cannot
  // tell config 0 from none chosen yet.
  int32_t milestoneConfigId = 0;
  int32_t milestoneIndexCheck = 0;
  std::string theme;
  std::string titleCopyId;
  bool rewardClaimed = false;
  bool hasShowEventEndPopup = false;
  bool winStreakAtStake = false;
  bool isScheduledEvent = false;
  int64_t lastShownTooltipInPopupTime = 0;  // Ticks.
  int32_t trackingCyclesCompleted = 0;
  int32_t trackingCycleAttempts = 0;
  FIELDS(isActive, hasShowTeaserPopup, hasShowEventStartPopup, hasDoneFTUE, startTime, endTime, winStreakPoint,
         milestoneConfigId, milestoneIndexCheck, theme, titleCopyId, rewardClaimed, hasShowEventEndPopup,
         winStreakAtStake, isScheduledEvent, lastShownTooltipInPopupTime, trackingCyclesCompleted,
         trackingCycleAttempts)
};

// Close to LOWinStreakData but not interchangeable with it: this record has no claimed flag,
// teaser flag or tooltip time, and it keeps two reminder flags instead. Code shared between the
// two can rely only on the members they have in common.
struct LOWinStreakBuffData {
  bool isActive = false;
  bool hasShowEventStartPopup = false;
  int64_t startTime = 0;  // Unix seconds.
  int64_t endTime = 0;    // Unix seconds.
  int32_t winStreakBuffPoint = 0;
  int32_t milestoneConfigId = 0;
  int32_t milestoneIndexCheck = 0;
  std::string theme;
  std::string titleCopyId;
  bool hasShowEventEndPopup = false;
  bool winStreakAtStake = false;
  // Two flags, so that the first reminder can be marked as shown while the second is still due.
  bool shownFirstReminderTooltip = false;
  bool shownSecondReminderTooltip = false;
  int32_t trackingCyclesCompleted = 0;
  int32_t trackingCycleAttempts = 0;
  FIELDS(isActive, hasShowEventStartPopup, startTime, endTime, winStreakBuffPoint, milestoneConfigId,
         milestoneIndexCheck, theme, titleCopyId, hasShowEventEndPopup, winStreakAtStake, shownFirstReminderTooltip,
         shownSecondReminderTooltip, trackingCyclesCompleted, trackingCycleAttempts)
};

// Follows the same pattern of window, points and milestone as the streak records, but with no
// stake flag.
struct LOSpaRushData {
  bool isActive = false;
  bool hasShowEventStartPopup = false;
  int64_t startTime = 0;  // Unix seconds.
  int64_t endTime = 0;    // Unix seconds.
  int32_t spaRushPoint = 0;
  int32_t milestoneConfigId = 0;
  int32_t milestoneIndexCheck = 0;
  std::string theme;
  std::string titleCopyId;
  bool allRewardClaimed = false;
  bool hasShowEventEndPopup = false;
  int64_t lastShownTooltipInPopupTime = 0;  // Ticks.
  int32_t trackingCyclesCompleted = 0;
  FIELDS(isActive, hasShowEventStartPopup, startTime, endTime, spaRushPoint, milestoneConfigId, milestoneIndexCheck,
         theme, titleCopyId, allRewardClaimed, hasShowEventEndPopup, lastShownTooltipInPopupTime,
         trackingCyclesCompleted)
};

// Keeps the current level, the highest level reached and the last checkpoint as three separate
// numbers, so moving currentLevel back does not lose the other two. Nothing here ties them
// together; the code that changes one must update the rest.
struct TimeLimitedSpaData {
  int32_t currentLevel = 0;
  int32_t maxReachedLevel = 0;
  int32_t lastCheckpoint = 0;
  std::string bundleId;
  int64_t startTime = 0;  // Unix seconds.
  int64_t endTime = 0;    // Unix seconds.
  bool isActive = false;
  int32_t retryCount = 0;
  int32_t consecutiveLevelFail = 0;
  int32_t chestClaimedId = 0;
  bool hasShownTeaserHUDAnimation = false;
  bool hasShownUnlockedHUDAnimation = false;
  bool hasShownFTUEIntro = false;
  bool hasShownFTUEDailyIncome = false;
  // Empty at first, like levelFtueCompleted, so a fresh record has no element to read.
  std::vector<int32_t> levelAttempts;
  bool hasShowEventEndPopup = false;
  int32_t playOnUsed = 0;
  std::vector<int32_t> levelFtueCompleted;
  bool hasCompleted = false;
  bool hasShownCompletedRootEndingAnimation = false;
  int64_t lastAutoIntroPopupTimeStamp = 0;
  int64_t dailyIncomeLastClaimTimestamp = 0;  // Unix seconds.
  // Stored beside the last claim and not derived from it, so a claim has to set both times.
  int64_t dailyIncomeNextClaimTimestamp = 0;  // Unix seconds.
  FIELDS(currentLevel, maxReachedLevel, lastCheckpoint, bundleId, startTime, endTime, isActive, retryCount,
         consecutiveLevelFail, chestClaimedId, hasShownTeaserHUDAnimation, hasShownUnlockedHUDAnimation,
         hasShownFTUEIntro, hasShownFTUEDailyIncome, levelAttempts, hasShowEventEndPopup, playOnUsed,
         levelFtueCompleted, hasCompleted, hasShownCompletedRootEndingAnimation, lastAutoIntroPopupTimeStamp,
         dailyIncomeLastClaimTimestamp, dailyIncomeNextClaimTimestamp)
};

// Progress is held as points together with a milestone index, and hasReachedAllMilestones is a
// further stored flag. Changing the index does not update the flag, nor does adding points move
// the index.
struct EndlessLevelData {
  int32_t currentPoint = 0;
  int32_t currentMilestoneIndex = 0;
  int64_t startTime = 0;  // Unix seconds.
  int64_t endTime = 0;    // Unix seconds.
  bool isActive = false;
  bool hasReachedAllMilestones = false;
  int32_t currentSpaId = 0;
  int32_t lastMilestonePoint = 0;
  bool hasShownStartTeaserPopup = false;
  bool hasShownReminderTeaserPopup = false;
  int32_t levelAttemptCount = 0;
  FIELDS(currentPoint, currentMilestoneIndex, startTime, endTime, isActive, hasReachedAllMilestones, currentSpaId,
         lastMilestonePoint, hasShownStartTeaserPopup, hasShownReminderTeaserPopup, levelAttemptCount)
};
