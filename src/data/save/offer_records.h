// The saved state of offers and adverts.
#pragma once

#include "services/ads/rewarded_ad_type.h"

struct OfferCacheData {
  int64_t OfferId = 0;
  int64_t ExpireTime = 0;  // Unix seconds.
  FIELDS(OfferId, ExpireTime)
};

struct OfferCache {
  std::vector<OfferCacheData> CacheData;
  int64_t GemsInPiggy = 0;
  bool piggyUnlimitedTime = false;
  bool dynamicPiggyEnabled = false;
  int32_t currPiggyTierIndex = 0;
  FIELDS(CacheData, GemsInPiggy, piggyUnlimitedTime, dynamicPiggyEnabled, currPiggyTierIndex)
};

struct ChainedOfferUserData {
  bool isEnded = false;
  int32_t currTierIdx = 0;
  int32_t recurrenceCount = 0;
  int32_t lastPurchasedTierIdx = 0;
  int64_t lastTriggeredTime = 0;  // Ticks.
  FIELDS(isEnded, currTierIdx, recurrenceCount, lastPurchasedTierIdx, lastTriggeredTime)
};

struct TimeLimitedSpaOfferData {
  int32_t tier = 0;
  int64_t startTime = 0;  // Ticks.
  int64_t expireTime = 0;
  std::vector<std::string> purchasedIap;
  std::vector<std::string> soldOutIap;
  bool debugShortTime = false;
  FIELDS(tier, startTime, expireTime, purchasedIap, soldOutIap, debugShortTime)
};

struct ThematicOfferDataWrapper {
  std::string themeId;
  int64_t startTime = 0;  // Unix seconds.
  int64_t endTime = 0;    // Unix seconds.
  bool isActive = false;
  FIELDS(themeId, startTime, endTime, isActive)
};

struct ThematicOfferData {
  std::vector<ThematicOfferDataWrapper> offerDataWrappers;
  FIELDS(offerDataWrappers)
};

struct AdTypeData {
  RewardedAdType AdType{};
  int32_t AdsWatched = 0;
  int32_t adsWatchedToday = 0;
  int64_t AdLimitReachedTimestamp = 0;  // Unix seconds.
  // The day that adsWatchedToday counts, in days since 1970 on the server's clock; 0 before the first video.
  int32_t adsWatchedTodayDay = 0;
  FIELDS(AdType, AdsWatched, adsWatchedToday, AdLimitReachedTimestamp, adsWatchedTodayDay)
};

struct AdData {
  std::vector<AdTypeData> AdCache;
  bool NoAds = false;
  bool InterstitialUnlocked = false;
  int64_t TemporaryNoAdsExpiredTime = 0;  // Ticks.
  bool HasPurchasedTemporaryNoAdsBefore = false;
  bool ShouldShowTemporaryNoAdsExpiredReminder = false;
  bool ShouldShowTemporaryNoAdsExpiredReminderTooltip = false;
  int32_t ProgressiveNoAdsIndex = 0;
  int64_t ProgressiveNoAdsExpiredTime = 0;
  int32_t RewardedAdsInDay = 0;
  int32_t RewardedAdsTotal = 0;
  std::vector<int32_t> RewardedAdsIn3Day = {0, 0, 0, 0};
  int32_t RewardedAdsDayIndex = 0;
  int64_t InterstitialCycleStart = 0;
  int32_t InterstitialSessionNumber = 0;
  int32_t InterstitialExtraCooldown = 0;
  bool AdsOfferSeen = false;
  int64_t AdsOfferLastConfirmation = 0;  // Unix seconds.
  std::string networkCountryCode;
  int32_t interstitialSegment = 0;
  bool hasShownUnlockNoAdsHUDAnimation = false;
  int32_t InterstitialAdsTotal = 0;
  std::vector<int32_t> currentFreeGemsRewardPool;
  bool hasWatchedPreLevelExtraRV = false;
  bool hasWatchedPremiumManagerRentRV = false;
  int32_t skippedDoubleRewardRVCounter = 0;

  // A damaged save may hold a ring of days of a length the game never wrote, or an index outside it: the ring is
  // then made four days long and its index starts again at the first. Three days are an older save's, widened at
  // the session's start.
  void VerifyDayRing();

  FIELDS(AdCache, NoAds, InterstitialUnlocked, TemporaryNoAdsExpiredTime, HasPurchasedTemporaryNoAdsBefore,
         ShouldShowTemporaryNoAdsExpiredReminder, ShouldShowTemporaryNoAdsExpiredReminderTooltip, ProgressiveNoAdsIndex,
         ProgressiveNoAdsExpiredTime, RewardedAdsInDay, RewardedAdsTotal, RewardedAdsIn3Day, RewardedAdsDayIndex,
         InterstitialCycleStart, InterstitialSessionNumber, InterstitialExtraCooldown, AdsOfferSeen,
         AdsOfferLastConfirmation, networkCountryCode, interstitialSegment, hasShownUnlockNoAdsHUDAnimation,
         InterstitialAdsTotal, currentFreeGemsRewardPool, hasWatchedPreLevelExtraRV, hasWatchedPremiumManagerRentRV,
         skippedDoubleRewardRVCounter)
};
