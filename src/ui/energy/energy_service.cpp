/*
 * Spends, refills and sells lives through the currency service, around two saved values.
 * EnergyRefillStartTime is the refill clock, where zero means that none is running; LifeAtStake
 * marks a started level whose outcome is not settled, and a win or TryUseEnergy clears it. DoTick
 * does nothing until OnSpecialEventsRefreshed has run once, so a stake left in the save is dealt
 * with before ticks refill anything.
 */
#include "ui/energy/energy_service.h"

#include "app/g.h"
#include "app/game_support.h"
#include "app/signals/f.h"
#include "commerce/currency/currency_operation_context.h"
#include "commerce/currency/currency_type.h"
#include "commerce/currency/player_currency.h"
#include "commerce/currency/player_currency_service.h"
#include "data/save/currencies.h"
#include "data/save/user_data.h"
#include "events/spa_pass/spa_pass_service.h"
#include "framework/time_manager.h"
#include "framework/util/time_texts.h"
#include "services/ads/rewarded_ad_handler.h"
#include "services/ads/rewarded_ad_type.h"
#include "services/tracking/tracking_handler.h"
#include "simulation/level/level_data_storage.h"
#include "ui/prelevel/booster_service.h"

namespace {

constexpr int64_t kRefillSeconds = EnergyService::MinutesForRefill * 60;

int64_t Lives() { return G::playerCurrencyService->GetCount(CurrencyType::Energy); }
// This is a reference into the user data, so assigning to the call's result changes the clock
// itself.
int64_t& RefillStart() { return G::userData->Progress.EnergyRefillStartTime; }

}  // namespace

int64_t EnergyService::GetMaxEnergy() const {
  // The cap can change with the pass while the lives stay as they are, so the checks against it
  // use >= and not equality.
  return G::spaPassService->IsSpaPassPremiumRewardActive() ? Currencies::MaxSpaPassEnergy : Currencies::MaxEnergy;
}

bool EnergyService::HasMaxEnergy() const { return Lives() >= GetMaxEnergy(); }

bool EnergyService::HasEnergyToPlay() const { return HasInfiniteEnergy() || Lives() > 0; }

std::optional<DateTime> EnergyService::GetEnergyRefillTime() const {
  if (RefillStart() == 0) return std::nullopt;
  return ToDateTime(RefillStart()).AddSeconds(kRefillSeconds);
}

std::optional<DateTime> EnergyService::GetInfiniteEnergyTime() const {
  // The count of this currency is a moment in time, not an amount: it says when the unlimited
  // lives end.
  const DateTime end = ToDateTime(G::playerCurrencyService->GetCount(CurrencyType::InfiniteEnergy));
  return end > G::time->NowDateTime() ? std::optional(end) : std::nullopt;
}

// The withdrawal saves, so the flag and the clock change first: a kill in between must not cost a second life.
bool EnergyService::TryUseEnergy() {
  if (G::levelDataStorage && G::levelDataStorage->isEndlessLevel) return false;
  if (!HasEnergyToPlay()) return false;
  G::userData->Progress.LifeAtStake = false;
  if (HasInfiniteEnergy()) return true;
  // Lives() - 1 is what the withdrawal below will leave. With a cap of 5, going from 5 to 4 starts
  // the clock, while going from 7 to 6 does not. A running clock is left alone, or each loss would
  // put off the next life.
  if (RefillStart() == 0 && Lives() - 1 < GetMaxEnergy()) RefillStart() = G::time->NowUnixTimeStamp();
  return G::playerCurrencyService->TryWithdraw({CurrencyOperationContext::EnergyUse(), PlayerCurrency::Energy(1)});
}

bool EnergyService::TryRefillEnergy() {
  if (RefillStart() == 0) return false;
  if (HasMaxEnergy()) {
    // A clock left running at the cap would count the time spent full, and a life spent later
    // could come back at once.
    RefillStart() = 0;
    F::EnergyUpdated();
    return false;
  }
  const int64_t periods = (G::time->NowUnixTimeStamp() - RefillStart()) / kRefillSeconds;
  if (periods <= 0) return false;
  // Only whole periods are used up: after 2.5 of them the clock moves on by 2, and the half counts
  // toward the next life. Moving it before the deposit lets a reset in OnCurrencyChanged stand.
  RefillStart() += periods * kRefillSeconds;
  // A long absence gives no more than the room below the cap: at 4 lives of 5, one at most. The
  // check for full lives above keeps that room positive.
  const int64_t amount = std::min(periods * EnergyGainPerRefill, GetMaxEnergy() - Lives());
  return G::playerCurrencyService->TryDeposit(PlayerCurrency::Energy(amount),
                                              CurrencyOperationContext::EnergyRefill(amount));
}

bool EnergyService::TryBuyEnergy() {
  const auto reason = CurrencyOperationContext::EnergyBuy();
  // The gems go first, so a player with too few gets no lives.
  if (!G::playerCurrencyService->TryWithdraw({reason, PlayerCurrency::Gems(EnergyCost)})) return false;
  if (!G::playerCurrencyService->TryDeposit(PlayerCurrency::Energy(EnergyPerPurchase), reason)) return false;
  G::gameSupport->trackingHandler->TrackBuyEnergy(EnergyPerPurchase, EnergyCost);
  return true;
}

void EnergyService::TryAdForEnergy(std::function<void()> callback) {
  Detach(G::rewardedAdHandler->ShowRewardedVideoWithLoading(RewardedAdType::FreeEnergy, PlayerCurrency::Energy(1),
                                                            std::move(callback)));
}

void EnergyService::DoTick() {
  if (!canCheck) return;
  TryRefillEnergy();
  // Swapping in the new value keeps the last tick's one for comparison, so the end of unlimited
  // lives is acted on once.
  const bool wasInfinite = std::exchange(activeInfiniteEnergy, HasInfiniteEnergy());
  // An empty deposit makes every display redraw.
  if (wasInfinite && !activeInfiniteEnergy) {
    G::playerCurrencyService->TryDeposit(PlayerCurrency::InfiniteEnergy({}),
                                         CurrencyOperationContext::InfiniteEnergyExpired());
  }
}

// Saved at once, or killing the game early in a level would cost nothing.
void EnergyService::OnLevelStarted() {
  if (HasInfiniteEnergy()) return;
  G::userData->Progress.LifeAtStake = true;
  G::Save(false);
}

void EnergyService::OnLevelEnded(LevelInfoData levelInfo, bool levelPassed) {
  if (levelPassed) {
    G::boosterService->ResetLevelFailedBoosters(levelInfo);
    G::userData->Stats.BoosterHintSeen = false;
    G::userData->Progress.LifeAtStake = false;
  } else {
    TryUseEnergy();
    G::boosterService->TryIncreaseLossWithoutRecommendedBooster(levelInfo);
  }
}

void EnergyService::OnCurrencyChanged(const CurrencyOperation& operation) {
  // Lives can also reach the cap without a refill, as by a purchase, and the clock has to stop
  // then too.
  if (operation.Currency.type == CurrencyType::Energy && HasMaxEnergy()) RefillStart() = 0;
}

// A life is only spent on a loss, so closing the game mid-level must count as one.
void EnergyService::OnSpecialEventsRefreshed() {
  // The exchange lets only the first call look at the stake. A later refresh could come during a
  // level, whose own stake must not be charged before it ends.
  if (!std::exchange(canCheck, true) && G::userData->Progress.LifeAtStake) TryUseEnergy();
}
