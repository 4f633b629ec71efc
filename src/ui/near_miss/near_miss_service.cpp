/*
 * Works out the price, the availability and the effect of a continue from the configuration and
 * the player's data. UseSegment fills outOfCustomerConfig, which the rules for videos, offers and
 * video rewards then read, so it should run before them. Install age narrows that segment further
 * to one tenure band. PurchaseNearMiss takes the payment without touching the level, and
 * HandleNearMiss later makes the change, mainly by raising signals.
 */
#include "ui/near_miss/near_miss_service.h"

#include "app/g.h"
#include "app/game_support.h"
#include "app/signals/f.h"
#include "commerce/currency/currency_operation_context.h"
#include "commerce/currency/currency_type.h"
#include "commerce/currency/player_currency_service.h"
#include "data/config/game_config.h"
#include "data/save/user_data.h"
#include "events/time_limited_spa/time_limited_spa_manager.h"
#include "framework/time_manager.h"
#include "meta/saga/saga_map_service.h"
#include "offers/config/shop_priority_config.h"
#include "offers/special_offer_service.h"
#include "services/tracking/tracking_handler.h"
#include "simulation/level/game_state.h"
#include "simulation/level/level_data_storage.h"
#include "simulation/level/win_condition.h"

namespace {

void CountEventSpaContinue() {
  if (G::levelDataStorage->isTLSSaga) G::timeLimitedSpaManager->OnPlayOnUsed();
}

void AddLevelTime(int seconds) {
  auto& clock = G::gameState->TimeState;
  clock.ExtraLevelTime += static_cast<float>(seconds);
  clock.TimeRanOut = false;
  // The signal carries the total and not the step: 30 extra seconds already given, 15 new ones and
  // no freeze time send 45.
  F::TimeAdded(clock.ExtraLevelTime + clock.LevelFreezeAddedTime);
}

}  // namespace

void NearMissService::SetOufOfCustomerConfigSegment() {
  int segment = 0;
  // The loop runs to the end, so the last group that lists the country wins: a country in groups
  // with index 1 and then 2 gets 2. One in no group gets 0.
  for (const auto& group : G::gameConfig->adsConfig.interstitialCountryConfigs) {
    if (std::ranges::count(group.countries, G::userData->AdData.networkCountryCode) > 0) {
      segment = group.interstitialSegmentIndex;
    }
  }
  UseSegment(segment);
}

void NearMissService::UseSegment(int segment) {
  const auto& segments = G::gameConfig->levelConfig.outOfCustomerSegments;
  if (segments.empty()) return;
  // An index outside the list falls back to the first segment: with three segments, 2 is used as
  // it is, while 3 and -1 both give 0.
  outOfCustomerConfig = segments[segment >= 0 && segment < std::ssize(segments) ? segment : 0];
}

OutOfCustomerTenureConfig NearMissService::GetOutOfCustomerTenureConfig() const {
  const auto& tenures = outOfCustomerConfig.tenures;
  if (tenures.empty()) return {};
  const int64_t elapsed = G::time->NowUnixTimeStamp() - G::gameSupport->trackingHandler->trackingData->installTime;
  // Takes the first band whose limit reaches the elapsed time, so the bands must be in rising
  // order. With limits of 100 and 500, 100 seconds gives the first, 101 the second, and 900 falls
  // through to the last.
  const auto band = std::ranges::find_if(tenures, [&](const auto& each) { return each.maxTenureInSeconds >= elapsed; });
  return band != tenures.end() ? *band : tenures.back();
}

bool NearMissService::OutOfCustomerRVAndIAPUnlocked() const {
  return G::sagaMapService->GetMaxTotalUnlockedLevel() >=
         G::gameConfig->levelConfig.unlockLevelShowOutOfCustomerIAPAndRV;
}

bool NearMissService::ShouldShowRV() const {
  const OutOfCustomerTenureConfig band = GetOutOfCustomerTenureConfig();
  // Both limits are exclusive: with a maximum of 2, a player who has asked for two videos gets no
  // third, and a currentLTV equal to ltvRVStop already ends them.
  return OutOfCustomerRVAndIAPUnlocked() && band.rvEnabled && watchRVCount < outOfCustomerConfig.rvMaxWatchCount &&
         G::userData->IapData.currentLTV < band.ltvRVStop;
}

bool NearMissService::ShouldShowIAP() const {
  return OutOfCustomerRVAndIAPUnlocked() && GetOutOfCustomerTenureConfig().iapEnabled;
}

std::string NearMissService::GetCurrentOfferProductId() const {
  const std::string fallback = G::specialOfferService->GetProductIdFromShopPriority(ShopPriorityEnum::SpaPack);
  // The configured order decides, and the first priority with a product wins. The SpaPack product
  // is used when none of them has one, and it may be empty as well.
  for (const ShopPriorityEnum priority : outOfCustomerConfig.outOfCustomerIAPPriorities) {
    std::string id = G::specialOfferService->GetProductIdFromShopPriority(priority);
    if (!id.empty()) return id;
  }
  return fallback;
}

PlayerCurrency NearMissService::GetNearMissCost(WinType winType) const {
  const bool outOfTime = winType == WinType::TimeSpent;
  if (outOfTime || WinService::IsWinCondition(winType)) {
    const PlayerCurrency item(outOfTime ? CurrencyType::MoreTime : CurrencyType::MoreCustomers, 1);
    // One item covers the whole continue, so a player with a single MoreTime pays that and no gems
    // when time has run out.
    if (G::playerCurrencyService->CanWithdrawCurrency(item)) return item;
  }
  const auto& prices = G::gameConfig->boosterConfig;
  // Gems are named as the price even when the player has too few; that comes out when
  // PurchaseNearMiss tries to withdraw them.
  return PlayerCurrency::Gems(outOfTime ? prices.extraTimeGemCost : prices.extraCustomerGemCost);
}

bool NearMissService::PurchaseNearMiss(LevelInfoData level, WinType winType, OpenShopReason openShopReason) {
  const PlayerCurrency cost = GetNearMissCost(winType);
  if (G::playerCurrencyService->TryWithdraw(CurrencyOperationContext::NearMissPurchase(), {cost})) {
    TrackingHandler& tracking = *G::gameSupport->trackingHandler;
    // Paying in gems counts as buying and using at once, while an item from the player's stock
    // counts as a use alone.
    if (cost.type == CurrencyType::Gems) tracking.TrackBuyExtraCustomer(static_cast<int>(cost.count), winType);
    tracking.TrackUseExtraCustomer(winType);
    tracking.TrackRevive();
    return true;
  }

  // The shop brings the window back when it closes.
  if (openShopReason == OpenShopReason::TimeLimitedSpaOutOfTime) F::ShowTimeLimitedSpaOutOfTimePopup(false);
  if (openShopReason == OpenShopReason::NearMiss) F::HideNearMiss(true);
  F::OpenShop(ShopTab::Gems, ShopSource::Gem, TrackingShopOpenSource::out_of_gems_revive, openShopReason, {}, level,
              /*offersBefore=*/true, /*target=*/0, ShopType::PreShop);
  return false;
}

// The views and HandleNearMiss share this amount, so a change here moves both the text and the
// gain.
int NearMissService::ExtraCustomers(bool usedRV) const {
  return usedRV ? outOfCustomerConfig.rvExtraCustomerCount : G::gameConfig->boosterConfig.extraCustomerRestoreAmount;
}

int NearMissService::ExtraSeconds(bool usedRV) const {
  return usedRV ? outOfCustomerConfig.rvExtraTimerSec : G::gameConfig->boosterConfig.extraTimeRestoreAmount;
}

void NearMissService::HandleNearMiss(GoalFixType goalFixType, bool usedRV) {
  switch (goalFixType) {
    case GoalFixType::TimeReset:
      CountEventSpaContinue();
      AddLevelTime(ExtraSeconds(usedRV));
      break;
    case GoalFixType::RestorePatience:
      F::FillUpCustomerPatience();
      G::gameSupport->trackingHandler->TrackUseHelper();
      break;
    case GoalFixType::DontLoseCustomers: F::AddBackMissingCustomers(ExtraCustomers(/*usedRV=*/false)); break;
    case GoalFixType::ContinuePlay: F::ContinuePlay(); break;
    case GoalFixType::ReturnAdditionalCustomers:
      CountEventSpaContinue();
      F::AddAdditionalCustomers(ExtraCustomers(usedRV));
      break;
    // Other fix types leave the level as it is.
    default: break;
  }
}
