/*
 * Handles a helper from unlocking by saga progress, through payment, to its effect on the running
 * level. Each helper is counted as a currency of its own, so using one withdraws a unit, while a
 * bought or earned pack is deposited through GrantPack. Payment comes before the effect or the
 * pack, and a refused withdrawal ends the call with NotEnough.
 */
#include "ui/in_level/helper_service.h"

#include "app/g.h"
#include "app/game_support.h"
#include "app/signals/f.h"
#include "commerce/currency/currency_operation_context.h"
#include "commerce/currency/currency_type.h"
#include "commerce/currency/player_currency_service.h"
#include "data/config/game_config.h"
#include "data/save/user_data.h"
#include "framework/audio/audio_player.h"
#include "framework/audio/audio_type.h"
#include "framework/time_manager.h"
#include "framework/util/time_texts.h"
#include "meta/saga/saga_map_service.h"
#include "services/tracking/tracking_handler.h"
#include "simulation/level/game_time_manager.h"
#include "simulation/level/level_data_storage.h"

namespace {

const auto& Config() { return G::gameConfig->boosterConfig; }

void FreezeClock() {
  G::gameTimeManager->AddFreezeTimeDuration(Config().freezeHelperDuration);
  G::userData->Stats.HasUsedHelperFreezeOnce = true;
  G::gameSupport->trackingHandler->TrackUseFreeze();
}

void RestorePatience() {
  if (G::gameConfig->abTestConfig.showReworkHelperRestorePatience) {
    F::FillUpCustomerPatience(Config().reworkRestorePatienceHelperRestorePercentage, true);
    // Added rather than assigned, so a second use lengthens a block that is still running: 4
    // seconds left plus 10 gives 14.
    G::levelDataStorage->patienceDecayBlockTimer += Config().rewarkRestorePatienceHelperDecayBlockDurationSec;
  } else {
    F::FillUpCustomerPatience();
  }
  G::gameSupport->trackingHandler->TrackUseHelper();
  G::audioPlayer->PlayOneShot(AudioType::unlock_spa_reveal);
}

}  // namespace

CurrencyType ToCurrency(Helper helper, bool infinite) {
  if (helper == Helper::RestorePatience)
    return infinite ? CurrencyType::InfinitePatienceHelper : CurrencyType::RestorePatienceHelper;
  return helper == Helper::Freeze ? CurrencyType::Freeze : CurrencyType::None;
}

bool HelperService::IsHelpersUnlocked() const {
  return G::sagaMapService->GetMaxTotalUnlockedLevel() >= Config().unlockRestorePatienceHelper;
}

bool HelperService::IsFreezeUnlocked() const {
  return G::sagaMapService->GetMaxTotalUnlockedLevel() >= Config().unlockFreezeHelper;
}

bool HelperService::HasInfiniteHelper(Helper helper) const {
  // Strictly later than now, so a helper that ends at this very moment no longer counts.
  return GetInfiniteHelperEnd(helper) > G::time->NowDateTime();
}

DateTime HelperService::GetInfiniteHelperEnd(Helper helper) const {
  // The count of the infinite currency is itself an end time, not a quantity. Freeze must not take
  // this path, since ToCurrency would hand back its ordinary currency, so it gets a default
  // DateTime.
  return helper == Helper::RestorePatience ? ToDateTime(G::playerCurrencyService->GetCount(ToCurrency(helper, true)))
                                           : DateTime();
}

int HelperService::GetHelperPurchaseAmount(Helper helper) const {
  if (helper == Helper::RestorePatience) return Config().restorePatienceHelperGetAmount;
  return helper == Helper::Freeze ? Config().freezeHelperGetAmount : HELPER_PURCHASE_AMOUNT;
}

PlayerCurrency HelperService::GetHelperPurchaseCost(Helper helper) const {
  if (helper == Helper::RestorePatience) return PlayerCurrency::Gems(Config().restorePatienceHelperGemCost);
  return helper == Helper::Freeze ? PlayerCurrency::Gems(Config().freezeHelperGemCost) : PlayerCurrency::Empty();
}

HelperResult HelperService::TryUseHelper(Helper helper) {
  const CurrencyOperation spendOne{CurrencyOperationContext::HelperActivation(helper), {ToCurrency(helper), 1}};
  // The order of the test matters: an unlimited helper short-circuits the withdrawal, so its
  // counted stock is left alone.
  if (!HasInfiniteHelper(helper) && !G::playerCurrencyService->TryWithdraw(spendOne)) return HelperResult::NotEnough;
  helper == Helper::Freeze ? FreezeClock() : RestorePatience();
  return HelperResult::Success;
}

HelperResult HelperService::TryBuyHelper(Helper helper) {
  const PlayerCurrency cost = GetHelperPurchaseCost(helper);
  if (!G::playerCurrencyService->TryWithdraw({CurrencyOperationContext::HelperBuy(), cost}))
    return HelperResult::NotEnough;
  GrantPack(helper);
  // Tracked only after the gems are taken, so a refused purchase is not reported.
  G::gameSupport->trackingHandler->TrackBuyHelpers(static_cast<int>(cost.count), GetHelperPurchaseAmount(helper));
  return HelperResult::Success;
}

// Shared by the gem purchase and the ad reward, so both give the same pack size and deposit under
// the HelperBuy context.
void HelperService::GrantPack(Helper helper) {
  G::playerCurrencyService->TryDeposit(PlayerCurrency(ToCurrency(helper), GetHelperPurchaseAmount(helper)),
                                       CurrencyOperationContext::HelperBuy());
}
