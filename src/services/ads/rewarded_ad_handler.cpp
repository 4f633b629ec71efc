/*
 * Plays rewarded videos, pays for them and keeps their limits per kind.
 * ShowRewardedVideoWithLoading stores the kind, the reward and the caller's action in members, and
 * TryGiveReward reads them once the video has earned its reward, so one video has to finish before
 * the next is asked for. Counts and stop times live in the saved AdCache, one record a kind, and
 * are judged against RulesOf. CheckAdCooldown lifts the stops that have run out. Each paid video
 * also pushes the next interstitial back.
 */
#include "services/ads/rewarded_ad_handler.h"

#include "app/g.h"
#include "app/game_support.h"
#include "app/network_service.h"
#include "app/signals/f.h"
#include "commerce/currency/currency_operation_context.h"
#include "commerce/currency/player_currency_service.h"
#include "data/config/game_config.h"
#include "data/save/save_batch.h"
#include "data/save/user_data.h"
#include "engine/core/frame.h"
#include "engine/core/random.h"
#include "framework/copy/copy_manager.h"
#include "framework/time_manager.h"
#include "framework/util/time_texts.h"
#include "framework/zoq.h"
#include "meta/saga/saga_map_service.h"
#include "services/ads/ads_handler.h"
#include "services/ads/interstitial_ad_handler.h"
#include "services/tracking/tracking_handler.h"
#include "ui/alerts/alert_service.h"
#include "ui/alerts/alert_type.h"
#include "ui/animation/currency_tweens.h"
#include "ui/lobby/lobby_ui.h"

namespace {

constexpr float kUnavailableAlertSeconds = 3;

// The limits of one kind. A kind without a limit counts as having reached it, so that it is never offered.
struct KindRules {
  // Videos allowed before the cooldown has to pass.
  std::optional<int32_t> limit;
  int32_t cooldownSeconds = 0;
  std::optional<int32_t> dailyLimit;  // A limit below 1 means none.
  // The player must be past this level, not on it: 5 opens the kind at 6.
  int32_t unlockLevel = 0;
};

// A new kind needs its case here and in IsOffered, CoolsDown and GrantRewards; without one here it
// is never available.
KindRules RulesOf(RewardedAdType type) {
  const RVConfig& rv = G::gameConfig->adsConfig.rv;
  switch (type) {
    case RewardedAdType::LevelReward:
      return {rv.afterLevelRewardLimit, rv.afterLevelRewardCooldownInSec, rv.afterLevelRewardDailyLimit,
              rv.unlockLevelMoreCash};
    case RewardedAdType::DoubleReward:
      return {rv.doubleRewardLimit, rv.doubleRewardCooldownInSec, rv.doubleRewardDailyLimit,
              rv.unlockLevelDoubleReward};
    case RewardedAdType::FreeEnergy:
      return {rv.freeEnergyLimit, rv.freeEnergyCooldownInSec, rv.freeEnergyDailyLimit, rv.unlockLevel};
    case RewardedAdType::FreeGems:
      return {rv.freeGemLimit, rv.freeGemsCooldownInSec, rv.freeGemsDailyLimit, rv.unlockLevelFreeGems};
    case RewardedAdType::LotteryWheel:
      return {rv.spinwheelLimit, rv.spinwheelCooldownInSec, rv.spinwheelDailyLimit, rv.unlockLevel};
    // It has neither a cooldown nor a daily limit, and DailyLimitReached also lets it through by
    // name.
    case RewardedAdType::FreeCash: return {rv.freeCoinLimit, 0, std::nullopt, rv.unlockLevel};
    case RewardedAdType::FreePreLevelExtra:
      return {rv.freePreLevelExtraLimit, rv.freePreLevelExtraCooldownInSec, rv.freePreLevelExtraDailyLimit,
              rv.unlockLevel};
    case RewardedAdType::PremiumManagerRent:
      return {rv.premiumManagerRentLimit, rv.premiumManagerRentCooldownInSec, rv.premiumManagerRentDailyLimit,
              rv.unlockLevel};
    // DoubleDaily ends up here, so IsAdTypeAvailable refuses it, yet ShowRewardedVideoWithLoading
    // asks about no limits and still plays and pays it.
    default: return {std::nullopt, 0, std::nullopt, rv.unlockLevel};
  }
}

// The kinds whose cooldown reopens them; free cash reopens in the shop instead.
bool CoolsDown(RewardedAdType type) {
  switch (type) {
    case RewardedAdType::LevelReward:
    case RewardedAdType::DoubleReward:
    case RewardedAdType::FreeEnergy:
    case RewardedAdType::FreeGems:
    case RewardedAdType::LotteryWheel:
    case RewardedAdType::FreePreLevelExtra:
    case RewardedAdType::PremiumManagerRent: return true;
    default: return false;
  }
}

bool IsOffered(RewardedAdType type) {
  switch (type) {
    case RewardedAdType::LevelReward:
    case RewardedAdType::DoubleReward:
    case RewardedAdType::FreeEnergy:
    case RewardedAdType::FreeGems:
    case RewardedAdType::LotteryWheel:
    case RewardedAdType::FreeCash:
    case RewardedAdType::FreePreLevelExtra:
    case RewardedAdType::PremiumManagerRent: return true;
    default: return false;
  }
}

int32_t Today() {
  // Whole days since the Unix epoch, so 3 January 1970 is 2. Taking the date first makes the
  // number change at midnight.
  return static_cast<int32_t>((G::time->NowDateTime().Date() - UnixEpoch).ticks / (TimeSpan::kTicksPerSecond * 86400));
}

// Today's count belongs to the day it was counted on; a new day starts it again, once.
void ForgetEarlierDays(AdTypeData& data) {
  const int32_t today = Today();
  // Compared for equality, so a clock set back to an earlier day clears the count as well.
  if (data.adsWatchedTodayDay == today) return;
  data.adsWatchedToday = 0;
  data.adsWatchedTodayDay = today;
}

bool HoldsCoins(const std::vector<PlayerCurrency>& rewards) {
  return std::ranges::any_of(rewards, [](const PlayerCurrency& reward) { return reward.type == CurrencyType::Coins; });
}

}  // namespace

// Adds an empty record when the kind has none. The reference lasts only until the cache grows, so
// don't keep it across a call that may add another kind.
AdTypeData& RewardedAdHandler::SavedRecord(RewardedAdType type) {
  auto& cache = G::userData->AdData.AdCache;
  const auto found = std::ranges::find(cache, type, &AdTypeData::AdType);
  if (found != cache.end()) return *found;
  return cache.emplace_back(AdTypeData{.AdType = type});
}

// Returns a copy, so changes to it are not saved, but asking still adds the record.
AdTypeData RewardedAdHandler::GetAdTypeData(RewardedAdType type) { return SavedRecord(type); }

bool RewardedAdHandler::LimitReached(const AdTypeData& data) const {
  const auto limit = RulesOf(data.AdType).limit;
  return !limit || data.AdsWatched >= *limit;
}

bool RewardedAdHandler::DailyLimitReached(const AdTypeData& data) const {
  // Asked before the rules, as free cash has no daily stop at all.
  if (data.AdType == RewardedAdType::FreeCash) return false;
  const KindRules rules = RulesOf(data.AdType);
  if (!rules.limit) return true;
  return rules.dailyLimit && *rules.dailyLimit >= 1 && data.adsWatchedToday >= *rules.dailyLimit;
}

bool RewardedAdHandler::IsRVFeatureUnlocked(RewardedAdType type) const {
  return RulesOf(type).unlockLevel < G::sagaMapService->GetMaxTotalUnlockedLevel();
}

bool RewardedAdHandler::IsAdTypeAvailable(RewardedAdType type) const {
  // A kind within its limits is still unavailable until a video has loaded.
  if (!G::gameSupport->adsHandler->IsAdsAvailable(AdsType::RewardedVideo)) return false;
  // Read without adding a record: asking whether a kind is available changes nothing.
  const auto& cache = G::userData->AdData.AdCache;
  const auto found = std::ranges::find(cache, type, &AdTypeData::AdType);
  const AdTypeData data = found != cache.end() ? *found : AdTypeData{.AdType = type};
  return !LimitReached(data) && !DailyLimitReached(data) && IsRVFeatureUnlocked(type) && IsOffered(type);
}

DateTime RewardedAdHandler::GetCooldownTime(RewardedAdType type) {
  const AdTypeData data = GetAdTypeData(type);
  const DateTime reached = ToDateTime(data.AdLimitReachedTimestamp);
  // For a daily stop StampLimit has stored the end itself, the next midnight, so no cooldown is
  // added. Otherwise the stamp is the start: 12:00 with a cooldown of 600 seconds gives 12:10.
  if (DailyLimitReached(data)) return reached;
  return reached.AddSeconds(CoolsDown(type) ? RulesOf(type).cooldownSeconds : 0);
}

void RewardedAdHandler::CheckAdCooldown() {
  const DateTime now = G::time->NowDateTime();
  auto& cache = G::userData->AdData.AdCache;
  // By index: the badge refresh below may add a record, which moves the others.
  for (size_t i = 0; i < cache.size(); ++i) {
    const DateTime reached = ToDateTime(cache[i].AdLimitReachedTimestamp);
    const bool limit = LimitReached(cache[i]);
    if (DailyLimitReached(cache[i])) {
      // The stamp is the midnight that ends the stop, so both counts start again once it has
      // passed.
      if (reached < now) cache[i].AdsWatched = cache[i].adsWatchedToday = 0;
    } else {
      // A kind that is not stopped for the day still has to drop an earlier day's videos, or they
      // would count towards today's limit.
      ForgetEarlierDays(cache[i]);
      if (!limit) continue;
    }
    // Copied out, so that nothing below needs the record after the badge refresh.
    const RewardedAdType type = cache[i].AdType;
    if (!CoolsDown(type)) continue;
    // After a daily stop that still holds, the stamp lies in the future, so this cannot lift it
    // early.
    if (reached.AddSeconds(RulesOf(type).cooldownSeconds) < now) cache[i].AdsWatched = 0;
    if (type == RewardedAdType::FreeGems && G::lobbyUI) G::lobbyUI->SetFreeGemsBadge();
  }
}

Task<> RewardedAdHandler::ShowRewardedVideoWithLoading(RewardedAdType type, PlayerCurrency additionalReward,
                                                       std::function<void()> callback) {
  const auto ads = G::gameSupport->adsHandler;
  // Each way out has to release the input again: the unavailable branch, TryGiveReward and the
  // last callback. A new early return without that would leave the game blocked.
  F::BlockInput(true, true, "ShowRewardedVideoWithLoading");
  // Real time: a level that is paused behind the loader must not stop the wait.
  float waited = 0;
  while (!ads->IsAdsAvailable(AdsType::RewardedVideo) && waited < kLoadingPatienceSeconds) {
    co_await NextFrame();
    waited += Frame::RealDeltaTime();
  }
  // The loop also ends when patience runs out, so only asking again tells the two cases apart.
  if (!ads->IsAdsAvailable(AdsType::RewardedVideo)) {
    F::BlockInput(false, false, "ShowRewardedVideoWithLoading");
    Detach(G::alertService->ShowGameAlert(Zoq::Copy()->GetCopy("Popup_Watch_Video_unavailable"), AlertType::Normal,
                                          kUnavailableAlertSeconds));
    co_return;
  }

  // Set before the video starts, because the reward callback reads these members. Clearing first
  // keeps the last video's reward from being paid twice.
  adRewards.clear();
  if (!additionalReward.IsEmpty()) adRewards.push_back(additionalReward);
  afterAdWatchedAction = std::move(callback);
  currentAdRewardType = type;
  ads->ShowRewardedVideo(
      type, [] {},
      [this] {
        // The coins counter waits for the reward's flight, which only a reward of coins has.
        if (HoldsCoins(adRewards)) G::currencyTweens->FreezeDisplayValue(CurrencyType::Coins, true);
        TryGiveReward();
      },
      [] { F::BlockInput(false, false, "ShowRewardedVideoWithLoading"); });
}

void RewardedAdHandler::GrantRewards() {
  const auto deposit = [this](const CurrencyOperationContext& reason, bool freezeFirst) {
    if (freezeFirst) {
      // The counters are frozen before the deposit; afterwards they would already have jumped to
      // the new amount.
      for (const PlayerCurrency& reward : adRewards) G::currencyTweens->FreezeDisplayValue(reward.type, true);
    }
    G::playerCurrencyService->TryDeposit(adRewards, reason);
  };
  AdData& ads = G::userData->AdData;
  switch (currentAdRewardType) {
    case RewardedAdType::LevelReward: return deposit(CurrencyOperationContext::AdFreeCoinsAfterLevel(), true);
    case RewardedAdType::DoubleReward: return deposit(CurrencyOperationContext::AdReward(), false);
    case RewardedAdType::FreeEnergy: return deposit(CurrencyOperationContext::AdFreeEnergy(), false);
    case RewardedAdType::FreeGems: return deposit(CurrencyOperationContext::AdFreeGems(), true);
    case RewardedAdType::DoubleDaily:
      // The day being claimed is the one after the last claim: after day 3 this reports 4. It
      // therefore has to be read before the claim moves LastClaimDay.
      return deposit(CurrencyOperationContext::RVDailyCalendarClaim(G::userData->DailyCalendarData.LastClaimDay + 1),
                     false);
    case RewardedAdType::FreeCash: return deposit(CurrencyOperationContext::FreeMoney(), false);
    // This kind and the next deposit nothing; they leave a flag in the saved data.
    case RewardedAdType::FreePreLevelExtra: ads.hasWatchedPreLevelExtraRV = true; return;
    case RewardedAdType::PremiumManagerRent: ads.hasWatchedPremiumManagerRentRV = true; return;
    default: return;
  }
}

void RewardedAdHandler::TryGiveReward() {
  // The reward, the video's counts and what the caller's action takes, such as the free gems' amount out of their
  // bag, reach the disk in one save once that action has run, so that a kill can neither pay a video twice nor pay
  // one that does not count against the day's limit.
  auto batch = std::make_shared<SaveBatch>();
  GrantRewards();
  F::RewardedCompleted(currentAdRewardType);
  G::gameSupport->trackingHandler->TrackRewardVideoCollect(currentAdRewardType, adRewards);

  // Fetched after the calls above, since a record added in between would leave the reference
  // dangling.
  AdTypeData& record = SavedRecord(currentAdRewardType);
  // Before counting: with 4 videos yesterday, today's first must give 1 and not 5.
  ForgetEarlierDays(record);
  ++record.AdsWatched;
  ++record.adsWatchedToday;
  // After both counts, so that the video which reaches a limit is the one that stamps it.
  StampLimit(record);

  AdData& ads = G::userData->AdData;
  ++ads.RewardedAdsInDay;
  ++ads.RewardedAdsTotal;
  // Today's slot takes the day's whole count and is not added to, so it stays equal to
  // RewardedAdsInDay.
  ads.RewardedAdsIn3Day.at(ads.RewardedAdsDayIndex) = ads.RewardedAdsInDay;

  G::interstitialAdHandler->AddInterstitialCooldown();
  // Comes after the day's count and the ring are written, as it reads both; this video may be the
  // one that excludes the player from interstitials.
  G::interstitialAdHandler->CheckInterstitialExclusion();
  // Posted: the caller's window may have closed by the time the advert has.
  if (const auto action = afterAdWatchedAction) Post([action, batch] { action(); });
  F::BlockInput(false, false, "TryGiveReward");
}

// A daily stop lasts until midnight; a stop of the per-cooldown limit lasts its cooldown from the last video.
void RewardedAdHandler::StampLimit(AdTypeData& data) const {
  // The daily stop is asked first, so it wins when one video reaches both limits: at 15:00 the
  // stamp becomes the coming midnight and not 15:00. When neither is reached, the old stamp stays.
  if (DailyLimitReached(data)) {
    data.AdLimitReachedTimestamp = ToUnixTimestamp(G::time->NowDateTime().Date().AddDays(1));
  } else if (LimitReached(data)) {
    data.AdLimitReachedTimestamp = G::time->NowUnixTimeStamp();
  }
}

void RewardedAdHandler::OnPlayerDataLoaded() {
  playerDataLoaded = true;
  // Lifts the stops that ran out while the game was closed.
  CheckAdCooldown();
  G::userData->AdData.skippedDoubleRewardRVCounter = 0;
}

bool RewardedAdHandler::HasInternetConnection() const { return G::networkService->HasConnection(); }

void RewardedAdHandler::ResetFreeGemsRewardPool() {
  // Copies the configured amounts, so that draws empty the saved bag and leave the configuration
  // whole.
  G::userData->AdData.currentFreeGemsRewardPool = G::gameConfig->adsConfig.rv.freeGemsRewardPool;
}

PlayerCurrency RewardedAdHandler::GetFreeGemsRewardAmount(int& pickedIndex) {
  auto& pool = G::userData->AdData.currentFreeGemsRewardPool;
  // The bag is refilled only when empty, so each configured amount comes up once before any
  // returns.
  if (pool.empty()) ResetFreeGemsRewardPool();
  // An empty configuration leaves nothing to draw.
  if (pool.empty()) {
    pickedIndex = -1;
    return PlayerCurrency::Gems(0);
  }
  // Draws without removing: the caller passes the index to TakeOutFreeGemsRewardAmountFromPool
  // once the gems are due. From 5, 10 and 20, index 1 gives 10, and taking it out leaves 5 and 20.
  pickedIndex = Random::Range(0, static_cast<int>(pool.size()));
  return PlayerCurrency::Gems(pool.at(pickedIndex));
}

void RewardedAdHandler::TakeOutFreeGemsRewardAmountFromPool(int pickedIndex) {
  auto& pool = G::userData->AdData.currentFreeGemsRewardPool;
  // Ignores the -1 of an empty draw. The index fits only the bag it was drawn from, so nothing may
  // change the bag in between.
  if (pickedIndex >= 0 && pickedIndex < std::ssize(pool)) pool.erase(pool.begin() + pickedIndex);
}

std::string RewardedAdHandler::GetFreeGemsRewardRangeText() const {
  int32_t low = std::numeric_limits<int32_t>::max(), high = 0;
  // Reads the configured amounts and not what is left in the bag, so the range shown stays the
  // same as amounts are drawn.
  for (const int32_t amount : G::gameConfig->adsConfig.rv.freeGemsRewardPool) {
    low = std::min(low, amount);
    high = std::max(high, amount);
  }
  const std::string copy = Zoq::Copy()->GetCopy("Popup_FreeGems_Gems");
  return CopyUtil::Format(CopyUtil::Format(copy, "0", low), "1", high);
}
