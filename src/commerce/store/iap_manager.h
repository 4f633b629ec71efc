// The framework's side of store purchases (Zoq::IAP): the catalogue, one purchase at a time, and the ids delivered.
#pragma once

#include "commerce/store/iap_transaction.h"
#include "platform/store/store.h"

// Every product here is consumed on delivery.
struct IAPProduct {
  std::string name;  // The full product id.
  StoreProductType type = StoreProductType::Consumable;
};

class IAPManager : public Store::Listener {
 public:
  using ProductsCallback = std::function<void(const std::vector<Store::Product>&)>;
  using TransactionCallback = std::function<void(const IAPTransaction&)>;
  using FailureCallback = std::function<void(const std::string& productId, PurchaseFailureReason)>;
  using RequestCallback = std::function<void(const std::string& productId, const std::string& requestId)>;

  void Initialize(const std::vector<IAPProduct>& products, ProductsCallback onInitializeSuccess,
                  std::function<void(const std::string&)> onInitializeFailed, TransactionCallback onPurchasePending,
                  RequestCallback onPurchaseAwaitingApproval, bool forceInit);
  void ReInitialize();
  Task<> InitAdditionalIAP(std::vector<IAPProduct> products);
  bool IsInitialized() const { return initialized; }
  const Store::Product* GetProduct(std::string_view productID) const;
  std::string GetCurrencyCode(std::string_view iapID) const;

  // The store keeps the request's id with the order that answers it. One request goes to the store at a time: the
  // purchase road starts one only while none is under way, and it alone calls this.
  void PurchaseIAP(const std::string& productID, const std::string& requestId, TransactionCallback onPurchaseSuccess,
                   FailureCallback onPurchaseFailed, RequestCallback onPurchasePostponed);
  void RestorePurchase(std::function<void(bool)> onRestored);
  // Notes the order among those received, which the save carries: once a save holds it there, and every save that
  // may stand in for that one does too, the store may be told.
  void ReceiveTransaction(const IAPTransaction& transaction);
  // Once it has been delivered and saved: until then the store reports it again at each start.
  void ConfirmPendingPurchase(IAPTransaction& transaction);
  bool WasConfirmed(const IAPTransaction& transaction) const;
  // Every order that the store has been told of, as the save that the game plays holds them.
  const std::vector<std::string>& ConfirmedTransactionIds() const { return receivedTransactions.data; }
  // For G::Load and G::Save: the orders received are a part of the save, read with the unit that a start takes and
  // written with its record, in the stored format of "receivedTransactions".
  void ReadReceivedTransactions(std::string_view saved);
  std::string SavedReceivedTransactions() const;
  std::string GetLastTransactionId() const { return lastTransaction.receiptData.TransactionID; }

  // What the store tells.
  void OnInitialized(Store::Controller& controller, Store::Extensions& extensions) override;
  void OnInitializeFailed(InitializationFailureReason error) { OnInitializeFailed(error, ""); }
  void OnInitializeFailed(InitializationFailureReason error, const std::string& message) override;
  void ProcessPurchase(const Store::Order& args) override;
  void OnPurchaseFailed(const Store::Product& product, PurchaseFailureReason reason);
  void OnPurchaseFailed(const Store::Product& product, const Store::FailureDescription& failureDescription) override;
  void OnTransactionsRestored(bool success);
  // Has the store tell again of every order that still awaits approval (onIAPPurchaseAwaitingApproval), then that all
  // were told (onIAPAwaitingApprovalTold). False when the store is not up to be asked.
  bool AskWhatAwaitsApproval() const;
  // The store defers the request under way until a parent approves it, or tells, as it comes up, of an order of an
  // earlier request that still awaits approval.
  void OnPostponedPurchase(const Store::Product& product, const std::string& requestId);

  // A request is under way, from the player's ask to what ends it, the store's round of telling again what awaits
  // approval included: the purchase road's one state, as every part of the game reads it.
  bool ProcessingIAP() const;
  // As the store comes up, once it has told of every order that still awaits approval; and when it tells that a
  // parent declined a request.
  std::function<void()> onIAPAwaitingApprovalTold;
  RequestCallback onIAPPurchaseDeclined;

 private:
  static constexpr std::string_view receivedTransactionsKey = "receivedTransactions";

  void ReportFailure(const std::string& productId, PurchaseFailureReason reason);

  ProductsCallback onIAPInitializeSuccess;
  std::function<void(const std::string&)> onIAPInitializeFailed;
  TransactionCallback onIAPPurchasePending, onIAPPurchaseSuccess;
  FailureCallback onIAPPurchaseFailed;
  RequestCallback onIAPPurchasePostponed, onIAPPurchaseAwaitingApproval;
  std::function<void(bool)> onIAPRestored;
  bool initialized = false;
  Store::Controller* storeController = nullptr;
  Store::Extensions* storeExtensions = nullptr;
  std::vector<Store::ProductDefinition> builder;  // What the store was asked to sell.
  std::vector<std::string> processedProducts;
  ReceivedTransactions receivedTransactions;
  IAPTransaction lastTransaction;
};
