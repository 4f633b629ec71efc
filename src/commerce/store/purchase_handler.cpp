#include "commerce/store/purchase_handler.h"

#include "app/g.h"
#include "app/game_support.h"
#include "app/signals/f.h"
#include "commerce/currency/currency_operation_context.h"
#include "commerce/currency/player_currency.h"
#include "commerce/currency/player_currency_service.h"
#include "commerce/shop/shop_data.h"
#include "commerce/store/commerce_service.h"
#include "commerce/store/iap_handler.h"
#include "data/config/game_config.h"
#include "data/db/db_service.h"
#include "data/liveevents/live_event_manager.h"
#include "data/save/iap_data.h"
#include "data/save/user_data.h"
#include "framework/time_manager.h"
#include "offers/offer_purchase_service.h"
#include "services/ads/interstitial_ad_handler.h"
#include "ui/animation/currency_tweens.h"
#include "ui/lobby/popup_auto_surface_manager.h"

namespace {

using enum ProductType;

void RecordScheduledOffer(const std::string& productId, const std::string& shortId) {
  IAPData& records = G::userData->IapData;
  records.ScheduledOfferPurchaseData.push_back(
      {G::liveEventManager->GetScheduledOfferUniqueId(shortId), productId, G::time->NowUnixTimeStamp()});
  const auto offer = G::liveEventManager->GetScheduledOfferData(shortId).offer;
  if (offer && ToInt(offer->ScheduledOfferType) < std::ssize(records.scheduledOfferPurchasesCountArray))
    ++records.scheduledOfferPurchasesCountArray[ToInt(offer->ScheduledOfferType)];
}

void RecordPurchase(ProductType type, const std::string& productId, const std::string& shortId) {
  if (type == ScheduledOffer) return RecordScheduledOffer(productId, shortId);
  if (type != SpecialOffer && type != TieredOffer)
    return G::offerPurchaseService->IncreaseBasicOfferPurchaseAmount(shortId);

  const auto offer = std::exchange(G::userData->IapData.CurrentOfferPurchase, {});
  if (offer.OfferId != 0)
    G::offerPurchaseService->IncreaseOfferPurchaseAmount(offer.OfferId, type == SpecialOffer ? offer.ProductId : "");
  if (type == TieredOffer) F::TieredSpecialOfferPurchased(offer.OfferId, offer.Tier);
}

void ApplyGemPackPerks(const std::string& productId, double dollarValue, std::vector<PlayerCurrency>& rewards) {
  IAPData& records = G::userData->IapData;
  const auto& config = G::gameConfig->offerConfig;
  if (!records.doubleGemsPurchased && std::ranges::count(config.doubleGemsSkuId, productId) > 0) {
    for (PlayerCurrency& reward : rewards) reward.count *= 2;
    records.doubleGemsPurchased = true;
    records.doubleGemsPurchaseTime = G::time->NowUnixTimeStamp();
  }
  if (dollarValue >= config.gemsDollarValueToUnlockHighTierGems) records.highTierGemsUnlocked = true;
}

}  // namespace

void PurchaseHandler::HandlePurchase(const std::string& productId, const IAPTransactionDetails& details) {
  PurchaseInProcess = true;
  const ProductType type = details.ProductType;
  const std::string shortId = ShopData::ShortId(productId);
  const bool hadNoAds = G::userData->AdData.NoAds;
  const double dollarValue = G::dbService->GetShopProductDollarValue(productId);
  std::vector<PlayerCurrency> rewards = details.Received.Currencies;
  const bool showSuccess = details.Reason.Source != IapSourceReason::NO_ADS && IsPurchaseSuccessNeeded(type, rewards);
  RecordPurchase(type, productId, shortId);

  // The counters rise when the window's rewards fly to them.
  if (showSuccess || type == ScheduledOffer || type == ChainedOffer) {
    for (const PlayerCurrency& reward : rewards) G::currencyTweens->FreezeDisplayValue(reward.type, true);
  }
  if (!rewards.empty()) {
    if (type == Gems) ApplyGemPackPerks(productId, dollarValue, rewards);
    G::playerCurrencyService->TryDeposit(rewards, CurrencyOperationContext::Iap(shortId));
    Detach(G::popupAutoSurfaceManager->CancelAutoSurface("HandlePurchase"));
  }
  G::gameSupport->iapHandler->RemoveIAPData(productId);

  if (type == SpecialOffer) F::SpecialOfferUpdated();
  if (showSuccess) {
    F::CloseShop();
    F::OpenPurchaseSuccess(rewards, !hadNoAds, GetExtraRewardList());
  }
  F::BlockInput(false);
  F::PurchaseHandled(shortId, details.Reason.Source);
  G::userData->IapData.currentLTV += dollarValue;
  G::interstitialAdHandler->OnIAPPurchased();
  PurchaseInProcess = false;
}

IAPTransactionDetails PurchaseHandler::GetIapProducts(std::string_view productId) const {
  const auto target = G::commerceService->GetIapCommerceTarget(productId);
  if (!target) return {};
  IAPTransactionDetails details{.ProductType = target->type};
  if (target->type == SpecialOffer || target->type == TieredOffer || target->type == ChainedOffer ||
      target->type == ScheduledOffer) {
    for (const CurrencyItems& item : G::userData->IapData.CurrentOfferPurchase.Items)
      details.Received.Currencies.emplace_back(item.Type, item.Count, item.ID);
  } else {
    details.Received.Currencies = G::commerceService->GetPurchaseItems(*target);
  }
  return details;
}

bool PurchaseHandler::IsPurchaseSuccessNeeded(ProductType productType, const std::vector<PlayerCurrency>& rewards) {
  return !rewards.empty() && (productType == Gems || productType == SpecialOffer || productType == BingoToken ||
                              productType == GoldenCurrency);
}
