// Remote settings of the time-limited spa, home decoration and the mini game.
#pragma once

#include "commerce/currency/serializable_player_currency.h"

struct TimeLimitedSpaPremiumManagerConfig {
  std::string bundleId;
  FIELDS(bundleId)
};

// What leftover event coins turn into.
struct TimeLimitedSpaCurrencyConversionConfig {
  int32_t coinsAmount = 0;
  std::vector<SerializablePlayerCurrency> rewards;
  FIELDS(coinsAmount, rewards)
};

struct TimeLimitedSpaConfig {
  int32_t unlockLevel = 80;                                 // Highest unlocked level that unlocks the event.
  int32_t teaserUnlockLevel = 40;                           // Level from which the event's teaser shows.
  std::vector<int32_t> retryPrices = {100, 150, 200, 250};  // Gems, by retry; the last price repeats.
  std::string outOfTimeOfferProductId = "offer01";
  double triggerStopSpawnCustomerInSec = 5.0;
  int32_t extraTimeUseLimit = 3;          // Extra-time (play-on) uses allowed in the event.
  int64_t minDurationToJoinInSec = 1800;  // The event is joined only while more than this many seconds remain.
  int64_t maxDurationToShowPopupEnd = 259200;
  int32_t triggerDownloadBundleLevel = 30;  // Level from which the event content is downloaded.
  int32_t offerUnlockLevel = 6;
  int32_t offerCooldownInSec = 86400;
  std::vector<TimeLimitedSpaPremiumManagerConfig> premiumManagerConfigList;
  int32_t upgradePerfumePrice = 250;
  int32_t upgradeDirtCleanerPrice = 250;
  int32_t dailyIncomeUnlockLevel = 11;
  int32_t dailyIncomeBaseAmount = 1000;
  int32_t dailyIncomeIncrementAmount = 200;
  float dailyIncomeClaimCooldownSec = 86400.0f;  // Seconds between two claims.
  int32_t dailyIncomePremiumManagerMultiplier = 3;
  int32_t dailyIncomeRVMultiplier = 2;  // Daily income factor after a rewarded advert.
  std::vector<TimeLimitedSpaCurrencyConversionConfig> currencyConversionConfigs;
  FIELDS(unlockLevel, teaserUnlockLevel, retryPrices, outOfTimeOfferProductId, triggerStopSpawnCustomerInSec,
         extraTimeUseLimit, minDurationToJoinInSec, maxDurationToShowPopupEnd, triggerDownloadBundleLevel,
         offerUnlockLevel, offerCooldownInSec, premiumManagerConfigList, upgradePerfumePrice, upgradeDirtCleanerPrice,
         dailyIncomeUnlockLevel, dailyIncomeBaseAmount, dailyIncomeIncrementAmount, dailyIncomeClaimCooldownSec,
         dailyIncomePremiumManagerMultiplier, dailyIncomeRVMultiplier, currencyConversionConfigs)

  static TimeLimitedSpaConfig GetDefault();
};

struct HomeDecorRewards {
  std::vector<SerializablePlayerCurrency> rewards;
  FIELDS(rewards)
};

struct HomeDecorRewardConfig {
  int32_t houseIndex = 0;
  std::vector<HomeDecorRewards> mandatoryRewards;  // By room.
  FIELDS(houseIndex, mandatoryRewards)
};

// The rent of a completed house.
struct LocationEarningConfig {
  double starAmountInSec = 0;
  int32_t maxStarAmount = 0;
  FIELDS(starAmountInSec, maxStarAmount)
};

struct HomeDecorConfig {
  std::vector<HomeDecorRewardConfig> roomRewardConfig;        // Room completion rewards per house.
  SerializablePlayerCurrency optionalSlotRewardConfig;        // Reward for filling an optional slot.
  std::vector<LocationEarningConfig> locationEarningConfigs;  // Star rent per completed house.
  int32_t minStarToUnlock = 40;                               // Stars needed to unlock home decoration.
  int32_t minStarVisuallyToUnlock = 10;
  int32_t minStarToClaim = 1;  // Uncollected rent stars needed before a claim.
  int32_t reminderStarDifferential = 5;
  int32_t tutorialFreeStarsAmount = 3;                     // Stars given by the tutorial.
  float idleDurationToShowPlacementReminderInSec = 15.0f;  // Idle seconds before the placement reminder.
  int32_t triggerDownloadBundleLevel = 5;  // Level from which the home decoration content is downloaded.
  int32_t maxLevelToShowItem = 10;         // Level bound of the furniture shop's display of upcoming items.
  int32_t starAmountFromLevel = 1;         // Stars earned per won level.
  int32_t levelToGetInitialStar = 40;
  FIELDS(roomRewardConfig, optionalSlotRewardConfig, locationEarningConfigs, minStarToUnlock, minStarVisuallyToUnlock,
         minStarToClaim, reminderStarDifferential, tutorialFreeStarsAmount, idleDurationToShowPlacementReminderInSec,
         triggerDownloadBundleLevel, maxLevelToShowItem, starAmountFromLevel, levelToGetInitialStar)

  static HomeDecorConfig GetDefault();
};

struct MiniGameStageConfig {
  int32_t startAtLevel = 0;
  std::vector<SerializablePlayerCurrency> rewards;
  FIELDS(startAtLevel, rewards)
};

struct MiniGameConfig {
  bool enabled = true;
  std::vector<std::string> enableForTheseAttributionOnly;
  std::vector<MiniGameStageConfig> stageConfigs;
  int64_t waitDurationInSec = 5;
  FIELDS(enabled, enableForTheseAttributionOnly, stageConfigs, waitDurationInSec)

  static MiniGameConfig GetDefault();
};
