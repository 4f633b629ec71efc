// The framework's side of store purchases (Zoq::IAP): the catalogue, one purchase at a time, and the ids delivered.
#pragma once

#include "commerce/store/iap_transaction.h"
#include "platform/store/store.h"

class IAPManager {
 public:
  using TransactionCallback = std::function<void(const IAPTransaction&)>;
  using FailureCallback = std::function<void(const std::string& productId, PurchaseFailureReason)>;
  struct Listener {
    std::function<void(const std::vector<Store::Product>&)> onIAPInitializeSuccess;
    std::function<void(const std::string& message)> onIAPInitializeFailed;
    TransactionCallback onIAPPurchasePending;  // For each order that an earlier run left undelivered.
  };

  void Initialize(std::vector<std::string> productIds, Listener inListener, bool forceInit);
  void ReInitialize() { Detach(FetchCatalogue()); }
  Task<> InitAdditionalIAP(std::vector<std::string> productIds);
  bool IsInitialized() const { return initialized; }
  const Store::Product* GetProduct(std::string_view productID) const;
  std::string GetCurrencyCode(std::string_view iapID) const;

  Task<> PurchaseIAP(std::string productID, TransactionCallback onIAPPurchaseSuccess,
                     FailureCallback onIAPPurchaseFailed);
  // Everything on sale is consumed, so there is never anything to restore.
  void RestorePurchase(const std::function<void(bool)>& onRestored) const { onRestored(false); }
  // Once it has been delivered and saved: until then the store reports it again at each start.
  void ConfirmPendingPurchase(const IAPTransaction& transaction);
  bool WasConfirmed(const IAPTransaction& transaction) const;
  std::string GetLastTransactionId() const { return lastTransaction.receiptData.TransactionID; }

  bool processingIAP = false;

 private:
  struct ReceivedTransactions {
    std::vector<std::string> data;
    FIELDS(data)
  };
  static constexpr std::string_view receivedTransactionsKey = "receivedTransactions";

  Task<> FetchCatalogue();
  const IAPTransaction& ProcessPurchase(const Store::Order& order, bool fromPending);

  Listener listener;
  bool initialized = false;
  std::vector<std::string> processedProducts;
  std::vector<Store::Product> products;
  ReceivedTransactions receivedTransactions;
  IAPTransaction lastTransaction;
};
