// Runs every watch-a-video button: the limits, cooldowns and unlock level of each kind of rewarded video, the
// video itself behind a loading block, the reward, and the free-gems bag, drawn without replacement.
#pragma once

#include "commerce/currency/player_currency.h"
#include "data/save/offer_records.h"
#include "engine/core/date_time.h"
#include "engine/core/task.h"
#include "services/ads/rewarded_ad_type.h"

class RewardedAdHandler {
 public:
  static constexpr float kLoadingPatienceSeconds = 10;

  // The saved record of the kind, made when there is none yet. A copy: the save owns the record.
  AdTypeData GetAdTypeData(RewardedAdType type);
  int GetAdsWatched(RewardedAdType type) { return GetAdTypeData(type).AdsWatched; }
  bool LimitReached(const AdTypeData& data) const;
  bool DailyLimitReached(const AdTypeData& data) const;
  // Strictly above the kind's unlock level.
  bool IsRVFeatureUnlocked(RewardedAdType type) const;
  bool IsAdTypeAvailable(RewardedAdType type) const;
  // When the kind may be watched again.
  DateTime GetCooldownTime(RewardedAdType type);
  void CheckAdCooldown();
  // Ends once the video has been asked for, or refused, not when it has played.
  Task<> ShowRewardedVideoWithLoading(RewardedAdType type, PlayerCurrency additionalReward,
                                      std::function<void()> callback);
  void OnPlayerDataLoaded();
  void OnAppResume() { CheckAdCooldown(); }
  bool HasInternetConnection() const;

  void ResetFreeGemsRewardPool();
  PlayerCurrency GetFreeGemsRewardAmount(int& pickedIndex);
  void TakeOutFreeGemsRewardAmountFromPool(int pickedIndex);
  std::string GetFreeGemsRewardRangeText() const;

  RewardedAdType currentAdRewardType = RewardedAdType::LevelReward;
  std::vector<PlayerCurrency> adRewards;
  std::function<void()> afterAdWatchedAction;
  bool playerDataLoaded = false;
  // The kind's counters in the save, made when it has none yet.
  AdTypeData& SavedRecord(RewardedAdType type);

 private:
  void TryGiveReward();
  void GrantRewards();
  void StampLimit(AdTypeData& data) const;
};
