// The game's side of store purchases: prices, the hand-over of paid orders, and the saved records of those in flight.
#pragma once

#include <map>

#include "commerce/store/iap_manager.h"
#include "commerce/store/iap_source_reason.h"
#include "commerce/store/iap_transaction.h"
#include "data/save/iap_data.h"
#include "platform/store/store.h"

class Main;

// The prices are placeholders until the store has answered.
struct IAPDataItem {
  std::string tmpIdFix;  // The full product id.
  double priceDecimal = 0;
  std::string normalPrice = "$1.99";
  std::string discountPrice = "$1.99";
  std::string priceWithoutCurrency = "1.99";
  std::string descriptionName;
  std::string currencyISO;

  const std::string& GetCurrentId() const { return tmpIdFix; }
};

class IAPHandler {
 public:
  void Init(Ref<Main> main);
  void InitIAP(bool forceReinit);
  // After a download may have added products to the design database.
  void CheckAdditionalIAP();
  void ReinitializeIAPHandler();
  void Update(float dtSec);

  // By full or short id; by full id only. Null for an unknown product.
  const IAPDataItem* GetIAP(std::string_view checkName) const;
  const IAPDataItem* FindBoughtItem(std::string_view productId) const;
  std::string GetCurrencyCode(std::string_view iapID) const;

  void PurchaseIAP(std::string productId);
  void RestorePurchase();
  bool IsProcessingIAP() const;

  // What was promised for a product when its purchase began. False when it already has such a record that no order
  // awaiting a parent's approval was asked with: each of those has a record of its own, taken in the order asked.
  bool AddIAPData(const std::string& productId, std::vector<SerializablePlayerCurrency> items,
                  const IapSourceReason& context);
  std::optional<Purchase> GetIAPData(std::string_view productId) const;
  // The record that an order delivered was asked with, the first of its product. Kept while another order of the
  // product that the store has reported waits behind the one delivered and no other record is left for it.
  void RemoveIAPData(std::string_view productId);
  // The records of a product that no order is known to wait for: a request that failed or never reached the store.
  void DropUnpaidIAPData(std::string_view productId);
  bool HasPendingTransaction(std::string_view productId) const;

  bool iapInitialized = false;

 private:
  static constexpr float pendingPurchaseTimeCheck = 1;

  void InitIAPObjects(bool forceInit);
  void InitAdditionalIAPObjects();
  void OnIAPInitializeSuccess(const std::vector<Store::Product>& products);
  void OnIAPInitializeFailed(const std::string& reason);
  void OnIAPPurchasePending(const IAPTransaction& transaction) { AddPendingTransactions(transaction); }
  void OnIAPPurchaseSuccess(const IAPTransaction& transaction) { AddPendingTransactions(transaction); }
  void OnIAPPurchaseFailure(const std::string& productID, PurchaseFailureReason reason);
  void OnIAPPurchasePostponed(const std::string& productID);
  void AddPendingTransactions(const IAPTransaction& transaction);
  void FinishPurchase();

  std::vector<IAPProduct> iapProducts;
  std::map<std::string, IAPDataItem, std::less<>> iapItems;
  std::vector<Store::Product> storeProducts;
  bool initialized = false;  // The catalogue is built.
  float dtBuff = 0;
  std::vector<IAPTransaction> pendingTransactions;
  std::vector<IAPTransaction> toRemovedTransactions;
  // The orders dropped behind a pending one of their product, which the store reports again at the next start.
  std::vector<IAPTransaction> waitingTransactions;
  // A product id for each order asked for in this run that awaits a parent's approval, and comes with a later start.
  std::vector<std::string> postponedProducts;
};
