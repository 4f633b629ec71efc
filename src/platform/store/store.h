// Stands in for the phone's store. It sells the catalogue that the content lists, and charges no money.
#pragma once

#include "engine/core/fields.h"
#include "engine/core/task.h"

ENUM(PurchaseFailureReason, PurchasingUnavailable, ExistingPurchasePending, ProductUnavailable, UserCancelled,
     DuplicateTransaction, Unknown);
ENUM(InitializationFailureReason, PurchasingUnavailable, NoProductsAvailable, AppNotKnown);
ENUM(StoreProductType, Consumable, NonConsumable, Subscription);
// What a parent does with a request that awaits approval: approves it, declines it, or lets it expire unanswered, as a
// real store's request does after a while.
ENUM(ParentAnswer, Approve, Decline, Expire);

namespace Store {

struct ProductDefinition {
  std::string id;
  StoreProductType type = StoreProductType::Consumable;
};

struct Product {
  std::string id;
  std::string title;  // In English.
  // The copy text of the listing's name in each of the game's languages; empty where the name needs none.
  std::string titleKey;
  double price = 0;
  std::string priceText;
  std::string currencyCode;
  FIELDS(id, title, titleKey, price, priceText, currencyCode)
};

struct Order {
  std::string productId;
  std::string transactionId;
  std::string receipt;  // JSON: Store, TransactionID and Payload.
  // The game's own id of the request that the order answers, which the store keeps with it, as a real store keeps an
  // account token given with a purchase. Empty for an order asked for by an earlier version.
  std::string requestId;
  // When a parent answers an order that awaits approval, in Unix seconds of the wall clock; 0 for the next start.
  int64_t approvesAt = 0;
  ParentAnswer answer = ParentAnswer::Approve;
  FIELDS(productId, transactionId, receipt, requestId, approvesAt, answer)
};

struct FailureDescription {
  std::string productId;
  PurchaseFailureReason reason = PurchaseFailureReason::Unknown;
  std::string message;
};

// What the game does with the store, once it has come up.
class Controller {
 public:
  const std::vector<Product>& Products() const { return products; }
  const Product* FindProduct(std::string_view id) const;
  // Asks the player in a sheet above everything else. The answer comes to the listener, and the order, once paid,
  // carries the request's id.
  void InitiatePurchase(const Product& product, const std::string& requestId);
  // Once the order has been delivered and saved: until then the store reports it again at each start.
  void ConfirmPendingPurchase(const Order& order);
  // Adds products that were not on sale when the store came up.
  void FetchAdditionalProducts(std::vector<ProductDefinition> definitions, std::function<void()> onSuccess,
                               std::function<void(InitializationFailureReason)> onFailure);

 private:
  friend struct StoreState;
  std::vector<Product> products;
};

// What some stores offer on top.
class Extensions {
 public:
  // Where parents approve a child's purchases, the store answers a purchase with this, and the order itself comes
  // once a parent has approved it. It carries the id of the request that the order answers, and is told again, as
  // the store comes up, of every order that still awaits approval. The setting "store.askToBuy" plays such a device:
  // its parent answers at the next start, or, with "store.approvalSeconds" as the order is asked for, once that many
  // seconds of the wall clock have passed, while the game runs or at the first start after; "store.parentAnswer",
  // "approve", "decline" or "expire", says what the answer is.
  std::function<void(const Product&, const std::string& requestId)> onDeferred;
  // As the store comes up, once it has told of every order that still awaits approval: a request that it did not tell
  // of awaits nothing any more, as one that expired unanswered or whose order the store lost.
  std::function<void()> onDeferredAllTold;
  // A parent declined the request: no order answers it.
  std::function<void(const Product&, const std::string& requestId)> onDeclined;
  // Tells again, on a later frame, of every order that still awaits approval, then that all were told, as the store
  // does as it comes up, the answers that parents have given by then told first: a request that expired while the
  // game ran is told of no more.
  void TellAgainOfTheDeferred() const;
  // Everything on sale is consumed, so there is never anything to restore.
  void RestoreTransactions(std::function<void(bool)> onRestored) const;
};

// The store answers on a later frame, always through these.
class Listener {
 public:
  virtual ~Listener() = default;
  virtual void OnInitialized(Controller& controller, Extensions& extensions) = 0;
  virtual void OnInitializeFailed(InitializationFailureReason error, const std::string& message) = 0;
  // An order that has been paid and not yet confirmed: one just bought, or one that an earlier run left.
  virtual void ProcessPurchase(const Order& order) = 0;
  virtual void OnPurchaseFailed(const Product& product, const FailureDescription& failureDescription) = 0;
};

// Brings the store up with those of the products that are on sale. The setting "store.available" set to false plays
// a device without billing. Asking again offers the pending orders again.
void Initialize(Listener& listener, std::vector<ProductDefinition> definitions);
bool IsAsking();
// What the store keeps on its side, as a real one does on its servers: in "store.db" of the data folder, apart from
// the game's own stores, so that a lost or wiped preferences.db loses no order there.
std::vector<Order> PendingOrders();
std::vector<Order> DeferredOrders();
// Opens those records, as the start does with the game's own stores; they are otherwise opened with the first order
// asked of them. Throws DatabaseError when the file cannot be used.
void OpenRecords();
void CloseRecords();
// For tests: puts orders in the store's records, as a store left them.
void SetPendingOrders(const std::vector<Order>& orders);
void SetDeferredOrders(const std::vector<Order>& orders);

}  // namespace Store
