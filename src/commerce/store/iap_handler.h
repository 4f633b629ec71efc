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

  // The request's id goes to the store, which keeps it with the order that answers it.
  void PurchaseIAP(std::string productId, std::string requestId);
  void RestorePurchase();
  bool IsProcessingIAP() const;

  // An id for a new request, that no record holds.
  std::string NewRequestId() const;
  // What was promised for a product when its request was made, kept for the order that answers it: each request has a
  // record of its own, found again by the request's id, which carries what the order counts for beyond its product
  // (ProductSales::IdCarrying). Returns that id, empty where nothing was recorded.
  std::string AddIAPData(const std::string& productId, std::vector<SerializablePlayerCurrency> items,
                         const IapSourceReason& context, const std::string& requestId, int64_t offerId = 0,
                         int32_t tier = 0);
  // A record as it stands, as that of an order whose own record was lost.
  void AddIAPData(Purchase record);
  // The record of the request that the order answers. An order of an earlier version, which carries no request id,
  // takes the first record of its product that has none either. A record that names no sale's run or event counts
  // for what its request's id carries (ProductSales::CountForWhatTheIdCarries).
  std::optional<Purchase> GetIAPData(std::string_view productId, std::string_view requestId) const;
  // The record of the order delivered.
  void RemoveIAPData(std::string_view productId, std::string_view requestId);
  // The records of a product that no order is known to answer: a request that failed or never reached the store.
  // Kept are those whose order awaits a parent's approval and those of the orders that the store has reported.
  void DropUnpaidIAPData(std::string_view productId);
  // The order of that request waits for a parent's approval: its record says so, in the save, across any restart.
  void MarkAwaitingApproval(std::string_view productId, std::string_view requestId);
  // The records whose orders are yet to come: those awaiting a parent's approval and, unless only those are asked
  // for, those of orders that the store has reported in this run and that wait, undelivered, behind another order of
  // their product. What they bring is not owned yet, and is not to be asked of the store again. An order awaiting
  // approval whose record no save holds, as after a backup from before its request was put back, may bring whatever
  // its product sells, and each of those is awaited.
  std::vector<Purchase> Awaited(bool approvalOnly = false) const;
  // Those, and the record of the request that the store asks the player for now, whose order, once paid, brings it.
  std::vector<Purchase> AwaitedOrAskedFor() const;
  // As the store comes up, once it has told of every order that still awaits approval: a record marked so whose order
  // it did not tell of awaits nothing any more, and its product is on sale again.
  void UnmarkTheUntold();
  // A mark holds its product back only while the store says so, and a request may expire while the game runs: the
  // store is asked to tell again of the orders that still await approval, and `then` runs once it has told them all
  // and the others are unmarked. At once where the store cannot be asked; with the marks as they were where it has not
  // told them all within a few seconds. Asked again meanwhile, the store is not asked twice. The orders that parents
  // approved by then are delivered before `then` runs.
  void AskWhatStillAwaitsApproval(std::function<void()> then);
  // A parent declined the request: its record goes, its product is on sale again, and the player is told.
  void OnPurchaseDeclined(std::string_view productId, std::string_view requestId);
  // Delivers now the orders that the store has handed over, which would come within the second: asked for again
  // meanwhile, their product is had already rather than told to come with the next start.
  void DeliverWhatHasCome();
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
  bool AnswersAReportedOrder(const Purchase& record) const;
  void OnIAPPurchaseFailure(const std::string& productID, PurchaseFailureReason reason);
  void OnIAPPurchasePostponed(const std::string& productID, const std::string& requestId);
  void AddPendingTransactions(const IAPTransaction& transaction);
  void FinishPurchase();
  void TellOfTheDeclined();
  void OnAwaitingApprovalAllTold();
  void WaitForTheRetelling(float dtSec);
  void AfterRetelling();

  std::vector<IAPProduct> iapProducts;
  std::map<std::string, IAPDataItem, std::less<>> iapItems;
  std::vector<Store::Product> storeProducts;
  bool initialized = false;  // The catalogue is built.
  float dtBuff = 0;
  std::vector<IAPTransaction> pendingTransactions;
  std::vector<IAPTransaction> toRemovedTransactions;
  // The orders dropped behind a pending one of their product, which the store reports again at the next start.
  std::vector<IAPTransaction> waitingTransactions;
  // The requests that the store has told of as awaiting approval since it came up, by product and request id.
  std::vector<std::pair<std::string, std::string>> toldAwaiting;
  // While the store tells them again: those told so far, which take the place of those told before once all are; and
  // what waits for that.
  std::optional<std::vector<std::pair<std::string, std::string>>> retold;
  std::vector<std::function<void()>> afterRetelling;
  float retellingWaited = 0;  // Seconds since the store was asked to tell them again.
  // The orders delivered whose confirmation waits for the copy of the save to hold them.
  std::vector<std::string> copyBehind;
  // The declines that the player is yet to be told of, each once, one after the other: the store tells of those that
  // a parent gave while the game was away as it comes up, before any screen is up to tell them.
  int declinedUntold = 0;
  Task<> declineTold;
};
