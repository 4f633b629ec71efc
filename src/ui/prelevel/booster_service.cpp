/*
 * Decides which boosters are unlocked, active or worth recommending, and moves the currencies
 * behind them. Activation takes one booster from the wallet and lists it as active, while an
 * infinite one counts as active through its end time with no list entry. Per-level records in the
 * save hold the attempts and the boosters of the first play. A failure counter for each level
 * drives the hints: an odd count lets a hint out, and handing one out raises it to even.
 */
#include "ui/prelevel/booster_service.h"

#include "app/g.h"
#include "app/game_support.h"
#include "app/signals/f.h"
#include "commerce/currency/currency_operation_context.h"
#include "commerce/currency/player_currency_service.h"
#include "data/config/game_config.h"
#include "data/db/db_service.h"
#include "data/save/currencies.h"
#include "data/save/progress.h"
#include "data/save/user_data.h"
#include "engine/core/text.h"
#include "framework/copy/copy_manager.h"
#include "framework/time_manager.h"
#include "framework/util/time_texts.h"
#include "framework/util/util.h"
#include "framework/zoq.h"
#include "meta/saga/saga_map_service.h"
#include "services/tracking/tracking_handler.h"
#include "simulation/tutorials/tutorial_type.h"
#include "ui/prelevel/booster_extensions.h"

namespace {

constexpr int kFirstLevelWithHints = 10;
constexpr int kPlaysWithAdjustedSpawns = 2;

template <class T>
T* EntryOf(std::vector<T>& byLevel, LevelInfoData level) {
  const int index = G::sagaMapService->ConvertToLevelIndex(level);
  return index >= 0 && index < std::ssize(byLevel) ? &byLevel[index] : nullptr;
}

}  // namespace

// One variant of the game has no speed boosters, and buys back those that the player holds.
void BoosterService::OnPlayerDataLoaded() {
  if (!G::userData->updateUser || !G::gameConfig->abTestConfig.removeSpeedBoosters) return;
  Currencies& wallet = G::userData->Currencies;
  // Reading and emptying happen together, so the same boosters are not refunded twice. At 5 gems a
  // booster and 1 a part, 3 boosters and 4 parts would give 19 gems.
  const int64_t boosters = std::exchange(wallet.BoostAssistantSpeed, 0) + std::exchange(wallet.BoostStationSpeed, 0);
  const int64_t parts =
      std::exchange(wallet.PartBoostAssistantSpeed, 0) + std::exchange(wallet.PartBoostStationSpeed, 0);
  const auto& config = G::gameConfig->boosterConfig;
  wallet.Gems += config.boosterRefundGemAmount * boosters + config.boosterPartRefundGemAmount * parts;
}

bool BoosterService::IsBoosterActive(Boost boost) const {
  return std::ranges::count(activeBooster, boost) > 0 || HasInfiniteBooster(boost);
}

bool BoosterService::HasInfiniteBooster(Boost boost) const {
  return GetInfiniteBoosterEnd(boost) > G::time->NowDateTime();
}

DateTime BoosterService::GetInfiniteBoosterEnd(Boost boost) const {
  // The balance of the infinite currency is not an amount but the time at which the effect ends.
  return ToDateTime(G::playerCurrencyService->GetCount(ToCurrency(boost, true)));
}

float BoosterService::GetBoosterEffectMultiplier(Boost boost) const {
  const auto row = G::dbService->GetBoosterDB(boost);
  return row ? row->effectMultiplier : 1;
}

bool BoosterService::TryActivateBoosters(const std::vector<Boost>& boosts) {
  // Counting the failures visits the whole list, so one that fails does not keep the later ones
  // from being activated.
  return std::ranges::count_if(boosts, [this](Boost boost) { return !TryActivateBooster(boost); }) == 0;
}

bool BoosterService::TryActivateBooster(Boost boost) {
  // An infinite booster is active already, so none is taken from the stock and the result is
  // false.
  if (IsBoosterActive(boost)) return false;
  if (!G::playerCurrencyService->TryWithdraw(
          {CurrencyOperationContext::BoosterActivation(boost), {ToCurrency(boost), 1}}))
    return false;
  activeBooster.push_back(boost);
  return true;
}

bool BoosterService::DEBUGTryActiveBooster(Boost boost) {
  if (IsBoosterActive(boost)) return false;
  activeBooster.push_back(boost);
  return true;
}

bool BoosterService::IsBoosterUnlocked(Boost boost) const {
  return G::sagaMapService->GetMaxTotalUnlockedLevel() >= GetUnlockLevel(boost);
}

int BoosterService::GetUnlockLevel(Boost boost) const {
  const auto row = G::dbService->GetBoosterDB(boost);
  // Without a row the level is out of reach, so the booster stays locked.
  return row ? row->unlocksAfterLevel : std::numeric_limits<int>::max();
}

BoosterResult BoosterService::TryBuyBooster(PlayerCurrency cost, PlayerCurrency bought, Boost boost) {
  const auto reason = CurrencyOperationContext::CurrencyExchange(bought.id);
  // The price goes first: if it cannot be paid, nothing is deposited, tracked or signalled.
  if (!G::playerCurrencyService->TryWithdraw({reason, cost})) return BoosterResult::NotEnough;
  G::playerCurrencyService->TryDeposit(bought, reason);
  G::gameSupport->trackingHandler->TrackBuyBoosters(static_cast<int>(cost.count), static_cast<int>(bought.count),
                                                    boost);
  F::BoosterPurchased(boost);
  return BoosterResult::Success;
}

std::string BoosterService::GetBoosterDescription(Boost boost, bool locked, int unlocksAt) {
  return locked ? Format(Zoq::Copy()->GetCopy("Start_Screen_Booster_Desc_Locked"), unlocksAt) : GetDescription(boost);
}

// The records are made as levels are first played, so a level may have none yet.
bool BoosterService::TrySetFirstPlayBoosters(LevelInfoData level) {
  Progress& progress = G::userData->Progress;
  const int32_t* attempts = EntryOf(progress.Attempts, level);
  if (!attempts) return false;
  // EntryOf has already refused a negative index, so the cast cannot wrap.
  const auto index = static_cast<size_t>(G::sagaMapService->ConvertToLevelIndex(level));
  // The pointer is taken after the resize, which may move the records. With index 4 and two
  // records the list grows to five.
  if (progress.LevelPlayedStats.size() <= index) progress.LevelPlayedStats.resize(index + 1);
  LevelPlayedStats* stats = &progress.LevelPlayedStats[index];
  if (*attempts != 0) return false;
  stats->FirstPlayBoosters = Util::ToArray(activeBooster, ToInt<Boost>);
  return true;
}

bool BoosterService::FirstLevelWasStartedWithBoost(LevelInfoData level, const std::vector<Boost>& boosts) const {
  const LevelPlayedStats* stats = EntryOf(G::userData->Progress.LevelPlayedStats, level);
  return stats && std::ranges::any_of(boosts, [&](Boost boost) {
           return std::ranges::count(stats->FirstPlayBoosters, ToInt(boost)) > 0;
         });
}

bool BoosterService::IsSpawnAdjustmentByBoostValid(LevelInfoData level) const {
  const int32_t* attempts = EntryOf(G::userData->Progress.Attempts, level);
  // Attempts of 0, 1 and 2 pass, and 3 does not; a level without a record does not either.
  return attempts && *attempts <= kPlaysWithAdjustedSpawns;
}

Boost BoosterService::GetRecommendedBooster(LevelInfoData level) const {
  const auto row = G::sagaMapService->GetLevelData(level);
  return row ? row->recommendedBooster : Boost::None;
}

void BoosterService::TryIncreaseLossWithoutRecommendedBooster(LevelInfoData level) {
  const Boost recommended = GetRecommendedBooster(level);
  const int counter = G::sagaMapService->GetLevelFailedBooster(level);
  // At 1 or 3 the count holds until a hint is handed out. From 0, a first loss makes it 1, the
  // hint 2, the next loss 3 and the next hint 4.
  const bool hintIsWaiting = counter == 1 || counter == 3;
  if (recommended != Boost::None && !IsBoosterActive(recommended) && !hintIsWaiting)
    G::sagaMapService->IncreaseLevelFailedBooster(level);
}

void BoosterService::ResetLevelFailedBoosters(LevelInfoData level) {
  G::sagaMapService->ResetLevelFailedBoosters(level);
}

std::optional<BoosterHint> BoosterService::CanShowBoosterHint(LevelInfoData level) {
  const Boost recommended = GetRecommendedBooster(level);
  if (G::sagaMapService->GetMaxTotalUnlockedLevel() < kFirstLevelWithHints || recommended == Boost::None)
    return std::nullopt;
  if (!G::userData->Tutorial.HasTutorial(TutorialType::UpgradeReminder, false)) {
    // While the tutorial check fails, the count goes back to the start, so earlier losses do not
    // bring up a hint later.
    ResetLevelFailedBoosters(level);
    return std::nullopt;
  }
  if (G::sagaMapService->GetLevelFailedBooster(level) % 2 == 0) return std::nullopt;
  if (G::playerCurrencyService->GetCount(ToCurrency(recommended)) < 1) return std::nullopt;
  // Asking uses up the hint: a second call finds an even count and returns nothing, so the caller
  // has to show what it gets.
  G::sagaMapService->IncreaseLevelFailedBooster(level);
  return BoosterHint{GetBoosterHintTip(recommended), recommended};
}

void BoosterService::BoosterHintShown() { G::userData->Stats.BoosterHintSeen = true; }
