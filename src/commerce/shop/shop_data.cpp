#include "commerce/shop/shop_data.h"

#include "app/g.h"
#include "app/game_support.h"
#include "app/signals/f.h"
#include "commerce/currency/player_currency.h"
#include "commerce/store/iap_handler.h"
#include "commerce/store/iap_transaction.h"
#include "commerce/store/purchase_data.h"
#include "commerce/store/purchase_handler.h"
#include "commerce/store/sold_once.h"
#include "commerce/store/what_a_product_sells.h"
#include "data/save/iap_data.h"
#include "data/save/user_data.h"
#include "engine/core/log.h"
#include "framework/copy/copy_manager.h"
#include "framework/util/util.h"
#include "framework/zoq.h"
#include "offers/special_offer_data.h"
#include "ui/alerts/alert_service.h"
#include "ui/alerts/alert_type.h"

namespace {

constexpr float kAlertSeconds = 3;

// A record that no paid order is waiting for would only lie in the save.
void DropUnpaidRecord(const std::string& productId) { G::gameSupport->iapHandler->DropUnpaidIAPData(productId); }

bool IsOfferProduct(const PurchaseAdditionalData& additional) {
  return ProductSales::BringsItsOffersGoods(additional.ProductType);
}

// The offer that the request is made from. The offer purchase standing is the last one asked for, and stands until
// its order comes, which may wait for a parent's approval: it is this request's only where it is of this product.
CurrentOfferPurchase OfferAskedFor(const std::string& productId, const PurchaseAdditionalData& additional) {
  const CurrentOfferPurchase& standing = G::userData->IapData.CurrentOfferPurchase;
  const bool ofThisProduct = !standing.ProductId.empty() && ShopData::FullId(standing.ProductId) == productId;
  return IsOfferProduct(additional) && ofThisProduct ? standing : CurrentOfferPurchase();
}

}  // namespace

std::string ShopData::ShortId(std::string_view productId) { return Replace(productId, TemplateId, ""); }

void ShopData::PurchaseProduct(const std::string& productId, const IapSourceReason& context) {
  IAPHandler& store = *G::gameSupport->iapHandler;
  if (!store.iapInitialized) return Log::Warning("PURCHASE_START_ERROR: {}", productId);
  int64_t idle = False;
  if (!purchaseInProgress.compare_exchange_strong(idle, True)) return;
  AskTheStore(productId, context, true);
}

void ShopData::AskTheStore(const std::string& productId, const IapSourceReason& context, bool mayAskWhatAwaits) {
  IAPHandler& store = *G::gameSupport->iapHandler;
  DropUnpaidRecord(productId);
  std::vector<PlayerCurrency> contents;
  PurchaseAdditionalData additional;
  G::purchaseHandler->GetIapProductsMultiplied(productId, contents, additional);
  const CurrentOfferPurchase offer = OfferAskedFor(productId, additional);
  // An offer's product brings what its offer sells, and no other offer's goods.
  if (IsOfferProduct(additional) && offer.ProductId.empty()) contents.clear();
  // What is owned once is charged once: while its order is yet to come it is not owned yet, and a second order would
  // pay again for what the first brings. The player is told why: it is owned already, a parent's approval is
  // awaited, or an order paid comes with the next start.
  using enum SoldOnce::HeldBack;
  switch (SoldOnce::WhatHoldsItBack({productId, offer.OfferId, contents})) {
    case Nothing: break;
    case Owned: Log::Info("{} is owned or sold out already", productId); return OnPurchaseFailed(productId);
    case AskedOfTheStore: Log::Info("{} is asked of the store already", productId); return OnPurchaseFailed(productId);
    case AwaitingApproval:
      // The request that holds it back may have expired unanswered as the game ran: the store tells whether its order
      // still awaits, and the product is asked for again once it has. An order that a parent approved by then is
      // delivered first and takes the offer purchase standing where it is of its offer: this request's is put back.
      if (mayAskWhatAwaits) {
        return store.AskWhatStillAwaitsApproval([this, productId, context, offer] {
          if (!offer.ProductId.empty()) G::userData->IapData.CurrentOfferPurchase = offer;
          AskTheStore(productId, context, false);
        });
      }
      Log::Info("{} awaits a parent's approval already", productId);
      return OnPurchasePostponed(productId);
    case ComingNextStart:
      Log::Info("{} is paid already and comes with the next start", productId);
      return OnPurchaseWaits(productId);
  }
  requestUnderWay = store.AddIAPData(productId, Util::ToArray(contents, &PlayerCurrency::ToSerializable), context,
                                     store.NewRequestId(), offer.OfferId, offer.Tier);
  F::BlockInput(true, true);
  Log::Info("PURCHASE_START");
  store.PurchaseIAP(productId, requestUnderWay);
}

void ShopData::OnPurchaseExecutedSuccess(const std::string& productId, const IAPTransaction& transaction) {
  OnPurchaseExecuted({.productId = productId, .TransactionId = transaction.receiptData.TransactionID}, &transaction);
}

void ShopData::OnPurchaseExecutedStoreFailure(const std::string& productId, const std::string& reason) {
  OnPurchaseExecuted({PurchaseData::PurchaseError::FailedToBuy, reason, productId}, nullptr);
}

void ShopData::OnPurchaseExecutedConsumingError(const std::string& productId) {
  OnPurchaseExecuted({.Error = PurchaseData::PurchaseError::FailedToConsume, .productId = productId}, nullptr);
}

void ShopData::OnPurchaseExecutedSaveValidationFailure(const std::string& productId) {
  OnPurchaseExecuted({.Error = PurchaseData::PurchaseError::FailedToValidateSave, .productId = productId}, nullptr);
}

void ShopData::OnPurchaseExecuted(const PurchaseData& purchaseData, const IAPTransaction* transaction) {
  if (!purchaseData.IsSuccess()) {
    Log::Info("The purchase of {} did not go through. {}", purchaseData.productId, purchaseData.FailureReason);
    return OnPurchaseFailed(purchaseData.productId);
  }
  const std::string& productId = purchaseData.productId;
  IAPTransactionDetails details;
  details.Received = G::purchaseHandler->GetIapProductsMultiplied(productId, details.AdditionalData)
                         .value_or(PlayerCurrencyCollection());
  // The record of the request that the order answers: an offer's items may have changed since, and an order that an
  // earlier run left is granted as it was bought.
  details.RequestId = transaction ? transaction->requestId : "";
  IAPHandler& store = *G::gameSupport->iapHandler;
  // An order whose record went with the save that held it, as when another device's cloud save or damage put an
  // older save in its place, brings what its product sells, never nothing.
  if (!store.GetIAPData(productId, details.RequestId))
    store.AddIAPData(ProductSales::WhatItSells(productId, details.RequestId));
  if (const auto record = store.GetIAPData(productId, details.RequestId)) {
    details.Reason.Source = record->Source;
    // The goods of an offer's product were its offer's as the request was made, none among them: the offer purchase
    // standing now may be another request's, still awaiting its order.
    if (!record->Items.empty() || IsOfferProduct(details.AdditionalData))
      details.Received.Currencies = PlayerCurrency::BatchConvert(record->Items);
  }
  // An order that a parent approved, or that an earlier run left, may come while another request is under way, which
  // it does not end.
  const bool answersTheRequest = IsAnsweredBy(details.RequestId);
  G::purchaseHandler->HandlePurchase(productId, details);
  ++G::userData->IapData.iapBoughtTotal;
  G::Save(true);
  if (answersTheRequest) Free();
}

bool ShopData::IsAnsweredBy(std::string_view requestId) const {
  return IsPurchaseInProgress() && !requestId.empty() && requestId == requestUnderWay;
}

void ShopData::OnPurchaseFailed(const std::string& productId) {
  DropUnpaidRecord(productId);
  EndRequest("FloatingText_Purchase_Failed");
}

void ShopData::OnPurchaseNotAsked(const std::string& productId) {
  DropUnpaidRecord(productId);
  EndRequest("FloatingText_Purchase_TryAgain");
}

void ShopData::OnPurchaseWaits(const std::string& productId) { EndRequest("FloatingText_Purchase_Later"); }

void ShopData::OnPurchaseDeliveredBefore(const std::string& productId) {
  Log::Warning("The store reported an order of {} that was delivered before", productId);
  OnPurchaseFailed(productId);
}

void ShopData::OnPurchasePostponed(const std::string& productId) { EndRequest("FloatingText_Purchase_Postponed"); }

void ShopData::Free() {
  purchaseInProgress.exchange(False);
  requestUnderWay.clear();
}

// Frees the player, and says why nothing came.
void ShopData::EndRequest(const char* noticeKey) {
  Free();
  F::BlockInput(false);
  Detach(G::alertService->ShowGameAlert(Zoq::Copy()->GetCopy(noticeKey), AlertType::Normal, kAlertSeconds));
}
