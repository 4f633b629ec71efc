// Remote settings of rewarded adverts, interstitials and the progressive no-ads offer.
#pragma once

#include "engine/core/fields.h"

// After Limit adverts a placement cools down. A DailyLimit below 1 means no daily maximum.
struct RVConfig {
  bool enabled = true;
  int32_t unlockLevel = 12;
  int32_t unlockLevelMoreCash = 12;
  int32_t unlockLevelFreeGems = 12;
  int32_t unlockLevelDoubleReward = 12;
  // One advert, then an hour's wait, and at most three in a day.
  int32_t freeEnergyLimit = 1;
  int32_t freeEnergyCooldownInSec = 3600;
  int32_t freeEnergyDailyLimit = 3;
  // Three adverts make a round and six a day's maximum, so the day holds two rounds with six hours
  // between them.
  int32_t freeGemLimit = 3;
  int32_t freeGemsCooldownInSec = 21600;
  int32_t freeGemsDailyLimit = 6;
  // Twelve a day in rounds of three gives four rounds, four hours apart.
  int32_t doubleRewardLimit = 3;
  int32_t doubleRewardCooldownInSec = 14400;
  int32_t doubleRewardDailyLimit = 12;
  int32_t doubleRewardMustShowAnimationMinRewardNum = 1000;
  int32_t doubleRewardPayerShowAnimationMinRewardNum = 3;
  int32_t doubleRewardNonPayerShowAnimationMinRewardNum = 1;
  int32_t spinwheelLimit = 1;
  int32_t spinwheelCooldownInSec = 7200;
  int32_t spinwheelDailyLimit = 6;
  int32_t afterLevelRewardLimit = 1;
  int32_t afterLevelRewardCooldownInSec = 480;
  // With 0 there is no daily maximum, and only the 480 second cooldown spaces these adverts.
  int32_t afterLevelRewardDailyLimit = 0;
  // Unlike its neighbours, this limit has no cooldown or daily limit of its own here.
  int32_t freeCoinLimit = 3;
  // Rounds of five up to fifteen a day make three rounds, four hours apart.
  int32_t freePreLevelExtraLimit = 5;
  int32_t freePreLevelExtraCooldownInSec = 14400;
  int32_t freePreLevelExtraDailyLimit = 15;
  int32_t premiumManagerRentLimit = 2;
  int32_t premiumManagerRentCooldownInSec = 14400;
  int32_t premiumManagerRentDailyLimit = 6;
  // Repeated amounts are separate entries: 5 stands three times and 4 five times, so removing
  // duplicates would change the pool.
  std::vector<int32_t> freeGemsRewardPool = {10, 8, 5, 5, 5, 4, 4, 4, 4, 4};
  int32_t freePreLevelExtraCustomerAmount = 1;
  int32_t freePreLevelExtraTimeSecAmount = 10;
  int32_t moreCashRewardAmount = 500;
  int32_t moreCashAfterDoubleRewardAddCooldownInSec = 60;
  // A new setting has to be named here as well as declared above, or it is left out of the list.
  FIELDS(enabled, unlockLevel, unlockLevelMoreCash, unlockLevelFreeGems, unlockLevelDoubleReward, freeEnergyLimit,
         freeEnergyCooldownInSec, freeEnergyDailyLimit, freeGemLimit, freeGemsCooldownInSec, freeGemsDailyLimit,
         doubleRewardLimit, doubleRewardCooldownInSec, doubleRewardDailyLimit,
         doubleRewardMustShowAnimationMinRewardNum, doubleRewardPayerShowAnimationMinRewardNum,
         doubleRewardNonPayerShowAnimationMinRewardNum, spinwheelLimit, spinwheelCooldownInSec, spinwheelDailyLimit,
         afterLevelRewardLimit, afterLevelRewardCooldownInSec, afterLevelRewardDailyLimit, freeCoinLimit,
         freePreLevelExtraLimit, freePreLevelExtraCooldownInSec, freePreLevelExtraDailyLimit, premiumManagerRentLimit,
         premiumManagerRentCooldownInSec, premiumManagerRentDailyLimit, freeGemsRewardPool,
         freePreLevelExtraCustomerAmount, freePreLevelExtraTimeSecAmount, moreCashRewardAmount,
         moreCashAfterDoubleRewardAddCooldownInSec)

  static RVConfig GetDefault() { return {}; }
};

// Pacing for players who installed at most maxTenureInSeconds ago. S1 is the first session, SX every later one.
struct InterstitialTenureConfig {
  // The defaults draw a new id each time they are built, so ids from two builds cannot be compared
  // to tell whether the rows match.
  std::string tenureId;
  // The bound is inclusive, in seconds since the install. Rows must be sorted by it, smallest
  // first, since a large bound placed early would hide those after it.
  int32_t maxTenureInSeconds = 0;
  int32_t toShowS1LevelAttempt = 0;
  int32_t toShowS1TimeInSeconds = 0;
  int32_t toShowSXLevelAttempt = 0;
  int32_t toShowSXTimeInSeconds = 0;
  int32_t winCooldownInSeconds = 0;
  int32_t loseCooldownInSeconds = 0;
  int32_t cooldownIncrementInSeconds = 0;
  int32_t cooldownIncrementMax = 0;
  int32_t rvEngagerCount = 0;
  int32_t rvEngagerExtraCooldownAfterWinLoseInSeconds = 0;
  int32_t rvExtraCooldownAfterRVInSeconds = 0;
  int32_t rvExtraCooldownMinInSeconds = 0;
  int32_t rvWhaleCount1Day = 0;
  int32_t rvWhaleCount3Day = 0;
  int32_t rvExtraMax = 0;
  int32_t iapExtraCooldownInSeconds = 0;
  int32_t iapExtraMax = 0;
  double ltvStop = 0;
  // Names and order follow the members above; a member added there belongs here too.
  FIELDS(tenureId, maxTenureInSeconds, toShowS1LevelAttempt, toShowS1TimeInSeconds, toShowSXLevelAttempt,
         toShowSXTimeInSeconds, winCooldownInSeconds, loseCooldownInSeconds, cooldownIncrementInSeconds,
         cooldownIncrementMax, rvEngagerCount, rvEngagerExtraCooldownAfterWinLoseInSeconds,
         rvExtraCooldownAfterRVInSeconds, rvExtraCooldownMinInSeconds, rvWhaleCount1Day, rvWhaleCount3Day, rvExtraMax,
         iapExtraCooldownInSeconds, iapExtraMax, ltvStop)
};

// The interstitial rules of one segment. A plain one has no tenure rows; GetDefault adds four.
struct InterstitialConfig {
  bool enabled = true;
  int32_t unlockLevel = 13;  // Interstitials start when the highest unlocked level reaches it.
  int32_t adsOfferLevelAfter = 6;
  int32_t adsOfferLevelBefore = 4;
  int32_t adsOfferMarginLevel = 50;  // Level that switches between the two.
  // 28800 seconds are eight hours.
  int32_t closeConfirmationCooldownSeconds = 28800;
  // By default one level ahead of unlockLevel, so the offer opens before the first interstitial
  // can.
  int32_t unlockNoAdsOffer = 12;                  // Level that unlocks the no-ads offer.
  // At 0 any session count is enough, which leaves the level as the only one of the two conditions
  // that holds interstitials back.
  int32_t unlockSessionNumber = 0;                // Interstitials start when the session count reaches it as well.
  // A player whose tenure is above the last row's maximum fits none, which is why the default list
  // ends with a very large one.
  std::vector<InterstitialTenureConfig> tenures;  // The first that fits applies.
  FIELDS(enabled, unlockLevel, adsOfferLevelAfter, adsOfferLevelBefore, adsOfferMarginLevel,
         closeConfirmationCooldownSeconds, unlockNoAdsOffer, unlockSessionNumber, tenures)

  static InterstitialConfig GetDefault();
};

// Ties a group of countries to a segment of AdsConfig::interstitialSegments by its position there,
// counted from 0.
struct InterstitialCountryConfig {
  std::vector<std::string> countries;
  int32_t interstitialSegmentIndex = 0;
  FIELDS(countries, interstitialSegmentIndex)
};

struct AdsConfig {
  bool footerBannerAdsEnabled = false;  // Show the footer banner advert.
  RVConfig rv;
  // The save keeps a position in this list, so reordering or removing entries gives players other
  // rules. It must not be empty, as interstitial() falls back on the first entry.
  std::vector<InterstitialConfig> interstitialSegments;  // Interstitial rules, one entry per segment.
  std::vector<InterstitialCountryConfig> interstitialCountryConfigs;
  int32_t timeLimitedSpaShowInterstitialMinLevel = 6;
  // Three days; the tooltip's minimum below is one day.
  int32_t temporaryNoAdsShowOfferMinDurationSec = 259200;
  int32_t temporaryNoAdsShowTooltipMinDurationSec = 86400;
  FIELDS(footerBannerAdsEnabled, rv, interstitialSegments, interstitialCountryConfigs,
         timeLimitedSpaShowInterstitialMinLevel, temporaryNoAdsShowOfferMinDurationSec,
         temporaryNoAdsShowTooltipMinDurationSec)

  static AdsConfig GetDefault();
  // The rules of the player's saved segment, or else the first.
  const InterstitialConfig& interstitial() const;
};

// How one step of the no-ads offer is shown. The defaults fill it by position, so the member order
// matters.
struct NoAdsProgressionViewConfig {
  // Not the row's own position: the default progression runs through tiers 0, 1, 0, 2, 3, so tier
  // 0 comes up twice.
  int32_t tierIndex = 0;
  int32_t durationSec = 0;
  bool showTimer = false;
  int32_t showDiscountTagNum = 0;  // 0 for none.
  FIELDS(tierIndex, durationSec, showTimer, showDiscountTagNum)
};

// The steps of the no-ads offer with a separate view for renewal. In the defaults the renewal uses
// tier 4, which no progression row has.
struct ProgressiveNoAdsConfig {
  bool useProgressiveSystem = false;
  NoAdsProgressionViewConfig renewalViewConfig;
  // The order carries meaning and a tier can repeat, so a row cannot be looked up by its tierIndex
  // alone.
  std::vector<NoAdsProgressionViewConfig> progressionConfigs;
  FIELDS(useProgressiveSystem, renewalViewConfig, progressionConfigs)

  static ProgressiveNoAdsConfig GetDefault();
};
