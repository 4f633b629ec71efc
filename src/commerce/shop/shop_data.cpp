#include "commerce/shop/shop_data.h"

#include "app/g.h"
#include "app/game_support.h"
#include "app/signals/f.h"
#include "commerce/currency/player_currency.h"
#include "commerce/store/iap_handler.h"
#include "commerce/store/iap_transaction.h"
#include "commerce/store/purchase_data.h"
#include "commerce/store/purchase_handler.h"
#include "data/save/user_data.h"
#include "engine/core/log.h"
#include "framework/copy/copy_manager.h"
#include "framework/util/util.h"
#include "framework/zoq.h"
#include "ui/alerts/alert_service.h"
#include "ui/alerts/alert_type.h"

namespace {

constexpr float kAlertSeconds = 3;

// A record that no paid order is waiting for would give its old items to the next purchase of the product.
void DropUnpaidRecord(const std::string& productId) { G::gameSupport->iapHandler->DropUnpaidIAPData(productId); }

}  // namespace

std::string ShopData::ShortId(std::string_view productId) { return Replace(productId, TemplateId, ""); }

void ShopData::PurchaseProduct(const std::string& productId, const IapSourceReason& context) {
  IAPHandler& store = *G::gameSupport->iapHandler;
  if (!store.iapInitialized) return Log::Warning("PURCHASE_START_ERROR: {}", productId);
  int64_t idle = False;
  if (!purchaseInProgress.compare_exchange_strong(idle, True)) return;

  G::purchaseHandler->PurchaseInProcess = true;
  DropUnpaidRecord(productId);
  std::vector<PlayerCurrency> contents;
  PurchaseAdditionalData additional;
  G::purchaseHandler->GetIapProductsMultiplied(productId, contents, additional);
  store.AddIAPData(productId, Util::ToArray(contents, &PlayerCurrency::ToSerializable), context);
  F::BlockInput(true, true);
  Log::Info("PURCHASE_START");
  store.PurchaseIAP(productId);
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
  // The record of the request: an offer's items may have changed since, and an order that an earlier run left
  // is granted as it was bought.
  if (const auto record = G::gameSupport->iapHandler->GetIAPData(productId)) {
    details.Reason.Source = record->Source;
    if (!record->Items.empty()) details.Received.Currencies = PlayerCurrency::BatchConvert(record->Items);
  }
  G::purchaseHandler->HandlePurchase(productId, details);
  ++G::userData->IapData.iapBoughtTotal;
  G::Save(true);
  purchaseInProgress.exchange(False);
}

void ShopData::OnPurchaseFailed(const std::string& productId) {
  purchaseInProgress.exchange(False);
  G::purchaseHandler->PurchaseInProcess = false;
  DropUnpaidRecord(productId);
  F::BlockInput(false);
  Detach(G::alertService->ShowGameAlert(Zoq::Copy()->GetCopy("FloatingText_Purchase_Failed"), AlertType::Normal,
                                        kAlertSeconds));
}

void ShopData::OnPurchasePostponed(const std::string& productId) {
  purchaseInProgress.exchange(False);
  G::purchaseHandler->PurchaseInProcess = false;
  F::BlockInput(false);
  Detach(G::alertService->ShowGameAlert(Zoq::Copy()->GetCopy("FloatingText_Purchase_Postponed"), AlertType::Normal,
                                        kAlertSeconds));
}
