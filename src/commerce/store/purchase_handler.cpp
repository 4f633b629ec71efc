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
#include "commerce/store/what_a_product_sells.h"
#include "data/config/game_config.h"
#include "data/db/db_service.h"
#include "data/liveevents/live_event_manager.h"
#include "data/save/iap_data.h"
#include "data/save/live_event_records.h"
#include "data/save/user_data.h"
#include "events/time_limited_spa/time_limited_spa_manager.h"
#include "framework/time_manager.h"
#include "offers/offer_purchase_service.h"
#include "offers/special_offer_data.h"
#include "offers/special_offer_service.h"
#include "services/ads/interstitial_ad_handler.h"
#include "ui/animation/currency_tweens.h"
#include "ui/lobby/popup_auto_surface_manager.h"

namespace {

using enum ProductType;

// A sale's order counts for the run that it was asked in, as its record names it: one that awaited a parent's approval
// past the end of that run is no purchase of the next, whose product and limit it leaves as they are. An order whose
// record names no run counts for the run standing.
void RecordScheduledOffer(const std::string& productId, const std::string& shortId,
                          const std::optional<Purchase>& record) {
  IAPData& records = G::userData->IapData;
  LiveEventManager& sales = *G::liveEventManager;
  const bool ofTheRunStanding = !record || sales.IsOfTheRunStanding(*record);
  const std::string run = ofTheRunStanding ? sales.GetScheduledOfferUniqueId(shortId) : record->SaleRun;
  records.ScheduledOfferPurchaseData.push_back({run, productId, G::time->NowUnixTimeStamp()});
  const auto offer = sales.GetScheduledOfferData(shortId).offer;
  if (ofTheRunStanding && offer &&
      ToInt(offer->ScheduledOfferType) < std::ssize(records.scheduledOfferPurchasesCountArray))
    ++records.scheduledOfferPurchasesCountArray[ToInt(offer->ScheduledOfferType)];
}

bool HasOfferPurchase(const CurrentOfferPurchase& offer) {
  return offer.OfferId != 0 || !offer.ProductId.empty() || !offer.Items.empty();
}

// The offer that an order of the product was asked for, as its record holds it. The request standing is the last one
// made: where a parent approves purchases, two orders asked for one after the other come together at a later start,
// and the first of them is of another product than the request, which is left to the order that it was made for, or
// an offer sold once would stay on sale. An order without an offer in its record, of an earlier version, is counted
// as bought from the offer that an order of its product without a record is counted from.
CurrentOfferPurchase TakeRequestOf(const std::string& shortId, const std::optional<Purchase>& record) {
  CurrentOfferPurchase& standing = G::userData->IapData.CurrentOfferPurchase;
  if (record && record->OfferId != 0) {
    if (standing.OfferId == record->OfferId && standing.ProductId == shortId) standing = {};
    return {.OfferId = record->OfferId, .ProductId = shortId, .Tier = record->Tier};
  }
  if (!HasOfferPurchase(standing) || standing.ProductId == shortId) return std::exchange(standing, {});
  const std::vector<Purchase> sold = ProductSales::OffersThatSell(shortId);
  if (sold.empty()) return {};
  return {.OfferId = sold.front().OfferId, .ProductId = shortId, .Tier = sold.front().Tier};
}

void RecordPurchase(const PurchaseAdditionalData& additional, const std::string& productId, const std::string& shortId,
                    const std::optional<Purchase>& record) {
  if (!additional.SpecialOffer && !additional.TieredOffer && !additional.ScheduledOffer)
    return G::offerPurchaseService->IncreaseBasicOfferPurchaseAmount(shortId);
  if (additional.ScheduledOffer) return RecordScheduledOffer(productId, shortId, record);

  const CurrentOfferPurchase offer = TakeRequestOf(shortId, record);
  if (HasOfferPurchase(offer)) {
    G::offerPurchaseService->IncreaseOfferPurchaseAmount(offer.OfferId, additional.SpecialOffer ? offer.ProductId : "");
  }
  if (additional.TieredOffer) F::TieredSpecialOfferPurchased(offer.OfferId, offer.Tier);
}

// The event spa's manager works in the events of the theme that it was bought in. An order that comes into a save
// which has not joined that event, as a backup put back or an account made anew leaves, or that awaited a parent's
// approval into an event of another theme, keeps the manager for its theme, as one bought in an earlier event of the
// theme is kept: the player has it as an event of the theme is joined, and is not shown it as had now. The order's
// event is the one that its record names, else the save's, else the one that the schedule runs.
void KeepEventManagersForTheirEvent(std::vector<PlayerCurrency>& rewards, const std::optional<Purchase>& record) {
  const auto isEventManager = [](const PlayerCurrency& item) { return item.type == CurrencyType::PremiumManagerTLS; };
  if (std::ranges::none_of(rewards, isEventManager)) return;
  const std::string& joined = TimeLimitedSpaManager::Data().bundleId;
  std::string event = record ? record->Event : "";
  if (event.empty()) event = !joined.empty() ? joined : G::timeLimitedSpaManager->currentEventBundleId();
  if (!joined.empty() && event == joined) return;
  std::erase_if(rewards, isEventManager);
  G::playerCurrencyService->KeepEventManagerFor(event);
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

bool PurchaseHandler::PurchaseInProcess() const { return G::shopData->IsPurchaseInProgress(); }

void PurchaseHandler::HandlePurchase(const std::string& productId, const IAPTransactionDetails& details) {
  const ProductType type = details.AdditionalData.ProductType;
  const std::string shortId = ShopData::ShortId(productId);
  const bool hadNoAds = G::userData->AdData.NoAds;
  const double dollarValue = G::dbService->GetShopProductDollarValue(productId);
  IAPHandler& store = *G::gameSupport->iapHandler;
  const std::optional<Purchase> record = store.GetIAPData(productId, details.RequestId);
  std::vector<PlayerCurrency> rewards = details.Received.Currencies;
  KeepEventManagersForTheirEvent(rewards, record);
  const bool showSuccess = details.Reason.Source != IapSourceReason::NO_ADS && IsPurchaseSuccessNeeded(type, rewards);
  RecordPurchase(details.AdditionalData, productId, shortId, record);

  // The counters rise when the window's rewards fly to them.
  if (showSuccess || details.AdditionalData.ScheduledOffer || type == ChainedOffer) {
    for (const PlayerCurrency& reward : rewards) G::currencyTweens->FreezeDisplayValue(reward.type, true);
  }
  if (!rewards.empty()) {
    if (type == Gems) ApplyGemPackPerks(productId, dollarValue, rewards);
    G::playerCurrencyService->TryDeposit(rewards, CurrencyOperationContext::Iap(shortId));
    Detach(G::popupAutoSurfaceManager->CancelAutoSurface("HandlePurchase"));
  }
  store.RemoveIAPData(productId, details.RequestId);

  if (details.AdditionalData.SpecialOffer) F::SpecialOfferUpdated();
  if (showSuccess) {
    F::CloseShop();
    F::OpenPurchaseSuccess(rewards, !hadNoAds, GetExtraRewardList());
  }
  F::BlockInput(false);
  orderBeingHandled = record;
  F::PurchaseHandled(shortId, details.Reason.Source);
  orderBeingHandled.reset();
  G::userData->IapData.currentLTV += dollarValue;
  G::interstitialAdHandler->OnIAPPurchased();
}

PurchaseAdditionalData PurchaseAdditionalData::Of(::ProductType type) {
  return {.ProductType = type,
          .SpecialOffer = type == ::ProductType::SpecialOffer,
          .TieredOffer = type == ::ProductType::TieredOffer,
          .ScheduledOffer = type == ::ProductType::ScheduledOffer};
}

std::optional<CommerceTarget> PurchaseHandler::GetIapCommerceTarget(std::string_view productID) const {
  return G::commerceService->GetIapCommerceTarget(productID);
}

bool PurchaseHandler::GetIapProductsBaseNew(std::string_view productId, std::vector<PlayerCurrency>& buffer,
                                            PurchaseAdditionalData& additional) const {
  additional = {};
  const auto target = GetIapCommerceTarget(productId);
  if (!target) return false;
  additional = PurchaseAdditionalData::Of(target->type);
  return GetPurchaseItems(*target, buffer);
}

bool PurchaseHandler::GetIapProductsMultiplied(std::string_view productId, std::vector<PlayerCurrency>& buffer,
                                               PurchaseAdditionalData& additional) const {
  std::vector<PlayerCurrency> contents;
  if (!GetIapProductsBaseNew(productId, contents, additional)) return false;
  buffer.insert(buffer.end(), contents.begin(), contents.end());
  return true;
}

std::optional<PlayerCurrencyCollection> PurchaseHandler::GetIapProductsMultiplied(
    std::string_view productId, PurchaseAdditionalData& additional) const {
  PlayerCurrencyCollection collection;
  if (!GetIapProductsMultiplied(productId, collection.Currencies, additional)) return std::nullopt;
  return collection;
}

bool PurchaseHandler::GetPurchaseItems(CommerceTarget target, std::vector<PlayerCurrency>& items) const {
  if (!ProductSales::BringsItsOffersGoods(target.type)) {
    if (!G::commerceService->GetShopDataConfig(target)) return false;
    const auto contents = G::commerceService->GetPurchaseItems(target);
    items.insert(items.end(), contents.begin(), contents.end());
    return true;
  }
  const CurrentOfferPurchase& offer = G::userData->IapData.CurrentOfferPurchase;
  if (!HasOfferPurchase(offer)) return false;
  ConvertToCurrencies(offer.Items, items);
  return true;
}

void PurchaseHandler::ConvertToCurrencies(const std::vector<CurrencyItems>& items,
                                          std::vector<PlayerCurrency>& buffer) {
  for (const CurrencyItems& item : items) buffer.emplace_back(item.Type, item.Count, item.ID);
}

bool PurchaseHandler::IsPurchaseSuccessNeeded(ProductType productType, const std::vector<PlayerCurrency>& rewards) {
  return !rewards.empty() && (productType == Gems || productType == SpecialOffer || productType == BingoToken ||
                              productType == GoldenCurrency);
}
