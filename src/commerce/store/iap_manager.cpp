/*
 * Stands between the game and the platform store: it asks the store to open with a catalogue,
 * sends purchase requests and passes each answer to a callback. Initialize must come first, since
 * it leaves the catalogue and the callbacks that OnInitialized, ReInitialize and later answers
 * rely on. PurchaseIAP adds the callbacks of one request, and ProcessPurchase chooses between the
 * two sets as an order arrives. Granting goods happens elsewhere; ConfirmPendingPurchase then
 * closes the order with the store and keeps its id in the list that goes into the save.
 */
#include "commerce/store/iap_manager.h"

#include "app/g.h"
#include "commerce/shop/shop_data.h"
#include "engine/core/json.h"
#include "framework/zoq.h"

namespace {

const char* Explain(InitializationFailureReason reason) {
  switch (reason) {
    case InitializationFailureReason::PurchasingUnavailable: return "Billing disabled!";
    case InitializationFailureReason::NoProductsAvailable: return "No products available for purchase!";
    default: return "Is your App correctly uploaded on the relevant publisher console?";
  }
}

bool Contains(const std::vector<std::string>& list, const std::string& value) {
  return std::ranges::find(list, value) != list.end();
}

std::vector<Store::ProductDefinition> Definitions(const std::vector<IAPProduct>& products) {
  std::vector<Store::ProductDefinition> definitions;
  for (const IAPProduct& product : products) definitions.push_back({product.name, product.type});
  return definitions;
}

}  // namespace

void IAPManager::Initialize(const std::vector<IAPProduct>& products, ProductsCallback onInitializeSuccess,
                            std::function<void(const std::string&)> onInitializeFailed,
                            TransactionCallback onPurchasePending, RequestCallback onPurchaseAwaitingApproval,
                            bool forceInit) {
  // Emptying the catalogue lets the branch below build it anew. Without forceInit an earlier
  // catalogue stands: after a first call with 3 products, a second with 5 still asks the store for
  // the 3, though its callbacks replace the old ones.
  if (forceInit) {
    initialized = false;
    builder.clear();
  }
  processedProducts.clear();
  // The orders received came with the save that the start read (ReadReceivedTransactions), never from the store on
  // their own: a save that stands in for a later one holds the orders that it delivered, and no others.
  onIAPInitializeSuccess = std::move(onInitializeSuccess);
  onIAPInitializeFailed = std::move(onInitializeFailed);
  onIAPPurchasePending = std::move(onPurchasePending);
  onIAPPurchaseAwaitingApproval = std::move(onPurchaseAwaitingApproval);
  if (builder.empty()) {
    builder = Definitions(products);
    for (const IAPProduct& product : products) processedProducts.push_back(product.name);
  }
  ReInitialize();
}

// Asks with the catalogue kept from Initialize, so a retry needs no product list.
void IAPManager::ReInitialize() { Store::Initialize(*this, builder); }

void IAPManager::OnInitialized(Store::Controller& controller, Store::Extensions& extensions) {
  // Both pointers are borrowed, and the callbacks set below capture this manager, so it must
  // outlive their use.
  storeController = &controller;
  storeExtensions = &extensions;
  extensions.onDeferred = [this](const Store::Product& product, const std::string& requestId) {
    OnPostponedPurchase(product, requestId);
  };
  // The member is looked up when the store calls, not here, so a listener set or replaced after
  // the store came up is still heard.
  extensions.onDeferredAllTold = [this] {
    if (onIAPAwaitingApprovalTold) onIAPAwaitingApprovalTold();
  };
  extensions.onDeclined = [this](const Store::Product& product, const std::string& requestId) {
    if (onIAPPurchaseDeclined) onIAPPurchaseDeclined(product.id, requestId);
  };
  // Set before the callback, so that GetProduct already finds products from within it.
  initialized = true;
  if (onIAPInitializeSuccess) onIAPInitializeSuccess(controller.Products());
}

void IAPManager::OnInitializeFailed(InitializationFailureReason error, const std::string& message) {
  // The store's own message wins; the fixed text for the reason serves only when the message is
  // empty.
  if (onIAPInitializeFailed) onIAPInitializeFailed(message.empty() ? Explain(error) : message);
}

// Takes its list by value because the coroutine may wait long after the caller's own list is gone.
Task<> IAPManager::InitAdditionalIAP(std::vector<IAPProduct> products) {
  co_await Until([this] { return initialized; });
  std::vector<Store::ProductDefinition> added;
  for (const IAPProduct& product : products) {
    if (!Contains(processedProducts, product.name)) added.push_back({product.name, product.type});
  }
  if (added.empty() || !storeController) co_return;
  storeController->FetchAdditionalProducts(
      added,
      [this] {
        // Hands over everything that the controller lists, not just the products added, through
        // the same callback as the first start; a listener must therefore cope with hearing of a
        // product twice.
        if (onIAPInitializeSuccess && storeController) onIAPInitializeSuccess(storeController->Products());
      },
      [](InitializationFailureReason) {});
}

const Store::Product* IAPManager::GetProduct(std::string_view productID) const {
  // Null while the store is not up as well as for an unknown id. The flag matters besides the
  // pointer: a forced Initialize lowers the flag but leaves the old controller in place.
  return initialized && storeController ? storeController->FindProduct(productID) : nullptr;
}

std::string IAPManager::GetCurrencyCode(std::string_view iapID) const {
  const Store::Product* product = GetProduct(iapID);
  // The fallback is the four-letter text "null", not an empty string, for a product that is
  // missing or has no currency code.
  return product && !product->currencyCode.empty() ? product->currencyCode : "null";
}

void IAPManager::PurchaseIAP(const std::string& productID, const std::string& requestId,
                             TransactionCallback onPurchaseSuccess, FailureCallback onPurchaseFailed,
                             RequestCallback onPurchasePostponed) {
  // Stored before any check, so that a refusal below reaches this request's caller and not the one
  // before.
  onIAPPurchaseSuccess = std::move(onPurchaseSuccess);
  onIAPPurchaseFailed = std::move(onPurchaseFailed);
  onIAPPurchasePostponed = std::move(onPurchasePostponed);
  // This request fails at once and is not queued; the store is asked to start again so that a
  // later try may go through.
  if (!initialized) {
    ReInitialize();
    return ReportFailure(productID, PurchaseFailureReason::PurchasingUnavailable);
  }
  if (!storeController) return ReportFailure(productID, PurchaseFailureReason::PurchasingUnavailable);
  const Store::Product* product = GetProduct(productID);
  if (!product) return ReportFailure(productID, PurchaseFailureReason::ProductUnavailable);
  storeController->InitiatePurchase(*product, requestId);
}

bool IAPManager::ProcessingIAP() const { return G::shopData->IsPurchaseInProgress(); }

void IAPManager::ReportFailure(const std::string& productId, PurchaseFailureReason reason) {
  if (onIAPPurchaseFailed) onIAPPurchaseFailed(productId, reason);
}

// Runs for an order just asked for and for one left from an earlier run alike. It neither grants
// nor confirms: the order stays open with the store until ConfirmPendingPurchase.
void IAPManager::ProcessPurchase(const Store::Order& args) {
  const Store::Product* product = GetProduct(args.productId);
  // The whole record is replaced, so nothing of the previous order lingers. If the receipt can't
  // be parsed, the order's own transaction id still fills receiptData, since the received list is
  // keyed by it. With no product found, price stays 0 and currency and title stay empty.
  lastTransaction = {
      .productID = args.productId,
      .receiptData = FromJson<ReceiptData>(args.receipt).value_or(ReceiptData{.TransactionID = args.transactionId}),
      .receiptPayload = args.receipt,
      .requestId = args.requestId,
      // An order of a product that is no longer on sale waits, undelivered, for the day it is sold again.
      .validated = product != nullptr};
  if (product) {
    lastTransaction.productPrice = product->price;
    lastTransaction.currency = product->currencyCode;
    lastTransaction.productTitle = product->title;
  }
  // The success callback is empty until the first PurchaseIAP and is not cleared afterwards. So an
  // order told at start-up goes to the pending callback with fromPending true, while one told
  // after any purchase attempt, even a failed one, goes to the success callback with it false.
  lastTransaction.fromPending = !onIAPPurchaseSuccess;
  if (onIAPPurchaseSuccess) {
    onIAPPurchaseSuccess(lastTransaction);
  } else if (onIAPPurchasePending) {
    onIAPPurchasePending(lastTransaction);
  }
}

void IAPManager::OnPurchaseFailed(const Store::Product& product, PurchaseFailureReason reason) {
  ReportFailure(product.id, reason);
}

// Only the reason travels on; both overloads end in ReportFailure, so the caller hears of a
// failure in one form.
void IAPManager::OnPurchaseFailed(const Store::Product& product, const Store::FailureDescription& failureDescription) {
  OnPurchaseFailed(product, failureDescription.reason);
}

// A deferral of the request under way ends it; one of an earlier request, told as the store comes up, only marks it.
void IAPManager::OnPostponedPurchase(const Store::Product& product, const std::string& requestId) {
  // If request "b" is under way and the store tells of "a" from an earlier run, "a" goes to the
  // awaiting-approval callback, and the caller of "b" goes on waiting for its own answer.
  const RequestCallback& told =
      G::shopData->IsAnsweredBy(requestId) ? onIAPPurchasePostponed : onIAPPurchaseAwaitingApproval;
  if (told) told(product.id, requestId);
}

// Everything on sale is consumed, so there is never anything to restore: the store is not asked.
void IAPManager::RestorePurchase(std::function<void(bool)> onRestored) {
  // The answer comes before this method returns, so the caller must be ready for it by then.
  onIAPRestored = std::move(onRestored);
  OnTransactionsRestored(false);
}

bool IAPManager::AskWhatAwaitsApproval() const {
  // On false no round starts, so onIAPAwaitingApprovalTold must not be waited for on account of
  // this call.
  if (!initialized || !storeExtensions) return false;
  storeExtensions->TellAgainOfTheDeferred();
  return true;
}

void IAPManager::OnTransactionsRestored(bool success) {
  if (onIAPRestored) onIAPRestored(success);
}

void IAPManager::ReceiveTransaction(const IAPTransaction& transaction) {
  const std::string& id = transaction.receiptData.TransactionID;
  // An id is kept once, however often its order is reported, so receiving it before the save and
  // again on confirming adds one entry.
  if (!Contains(receivedTransactions.data, id)) receivedTransactions.data.push_back(id);
}

// The caller has saved the order among those received, with the goods (IAPHandler::FinishPurchase).
void IAPManager::ConfirmPendingPurchase(IAPTransaction& transaction) {
  ReceiveTransaction(transaction);
  const std::string& id = transaction.receiptData.TransactionID;
  // The id is noted even with no controller to tell; WasConfirmed then recognises the order if the
  // store reports it again.
  if (storeController) storeController->ConfirmPendingPurchase({transaction.productID, id, transaction.receiptPayload});
}

bool IAPManager::WasConfirmed(const IAPTransaction& transaction) const {
  return Contains(receivedTransactions.data, transaction.receiptData.TransactionID);
}

// A save that holds none, as a new player's or one of a version that kept them apart, has received none.
void IAPManager::ReadReceivedTransactions(std::string_view saved) {
  // Replaces the list rather than adding to it, so ids noted since the last read are dropped
  // unless the save holds them.
  receivedTransactions = FromJson<ReceivedTransactions>(saved).value_or(ReceivedTransactions());
}

std::string IAPManager::SavedReceivedTransactions() const { return ToJson(receivedTransactions); }
