#include "commerce/store/iap_manager.h"

#include "data/save/save_data_manager.h"
#include "engine/core/json.h"
#include "framework/util/util.h"
#include "framework/zoq.h"

namespace {

const char* Explain(InitializationFailureReason reason) {
  switch (reason) {
    case InitializationFailureReason::PurchasingUnavailable: return "Billing disabled!";
    case InitializationFailureReason::NoProductsAvailable: return "No products available for purchase!";
    default: return "Is your App correctly uploaded on the relevant publisher console?";
  }
}

}  // namespace

void IAPManager::Initialize(std::vector<std::string> productIds, Listener inListener, bool forceInit) {
  if (forceInit) initialized = false;
  processedProducts = std::move(productIds);
  receivedTransactions =
      Zoq::Save()->GetData<ReceivedTransactions>(receivedTransactionsKey).value_or(ReceivedTransactions());
  listener = std::move(inListener);
  ReInitialize();
}

Task<> IAPManager::FetchCatalogue() {
  const auto answer = co_await Store::FetchProducts(processedProducts);
  if (const auto* reason = std::get_if<InitializationFailureReason>(&answer))
    co_return listener.onIAPInitializeFailed(Explain(*reason));
  products = std::get<std::vector<Store::Product>>(answer);
  initialized = true;
  listener.onIAPInitializeSuccess(products);
  for (const Store::Order& order : Store::PendingOrders()) {
    if (GetProduct(order.productId)) listener.onIAPPurchasePending(ProcessPurchase(order, true));
  }
}

Task<> IAPManager::InitAdditionalIAP(std::vector<std::string> productIds) {
  co_await Until([this] { return initialized; });
  const size_t known = processedProducts.size();
  for (const std::string& id : productIds) Util::SafeAdd(processedProducts, id);
  if (processedProducts.size() > known) co_await FetchCatalogue();
}

const Store::Product* IAPManager::GetProduct(std::string_view productID) const {
  const auto found = std::ranges::find(products, productID, &Store::Product::id);
  return initialized && found != products.end() ? &*found : nullptr;
}

std::string IAPManager::GetCurrencyCode(std::string_view iapID) const {
  const Store::Product* product = GetProduct(iapID);
  return product && !product->currencyCode.empty() ? product->currencyCode : "null";
}

Task<> IAPManager::PurchaseIAP(std::string productID, TransactionCallback onIAPPurchaseSuccess,
                               FailureCallback onIAPPurchaseFailed) {
  if (!initialized) {
    ReInitialize();
    co_return onIAPPurchaseFailed(productID, PurchaseFailureReason::PurchasingUnavailable);
  }
  if (processingIAP) co_return onIAPPurchaseFailed(productID, PurchaseFailureReason::ExistingPurchasePending);
  if (!GetProduct(productID)) co_return onIAPPurchaseFailed(productID, PurchaseFailureReason::ProductUnavailable);

  processingIAP = true;
  const auto outcome = co_await Store::Purchase(*GetProduct(productID));
  processingIAP = false;
  if (const auto* reason = std::get_if<PurchaseFailureReason>(&outcome))
    co_return onIAPPurchaseFailed(productID, *reason);
  onIAPPurchaseSuccess(ProcessPurchase(std::get<Store::Order>(outcome), false));
}

const IAPTransaction& IAPManager::ProcessPurchase(const Store::Order& order, bool fromPending) {
  lastTransaction = {
      .productID = order.productId,
      .receiptData = FromJson<ReceiptData>(order.receipt).value_or(ReceiptData{.TransactionID = order.transactionId}),
      .receiptPayload = order.receipt,
      .fromPending = fromPending};
  if (const Store::Product* product = GetProduct(order.productId)) {
    lastTransaction.productPrice = product->price;
    lastTransaction.currency = product->currencyCode;
    lastTransaction.productTitle = product->title;
  }
  return lastTransaction;
}

void IAPManager::ConfirmPendingPurchase(const IAPTransaction& transaction) {
  Util::SafeAdd(receivedTransactions.data, transaction.receiptData.TransactionID);
  Zoq::Save()->SetData(receivedTransactionsKey, receivedTransactions);
  Store::Confirm(transaction.receiptData.TransactionID);
}

bool IAPManager::WasConfirmed(const IAPTransaction& transaction) const {
  return std::ranges::count(receivedTransactions.data, transaction.receiptData.TransactionID) > 0;
}
