// Stands in for the phone's store. It sells the catalogue that the content lists, and charges no money.
#pragma once

#include "engine/core/fields.h"
#include "engine/core/task.h"

ENUM(PurchaseFailureReason, PurchasingUnavailable, ExistingPurchasePending, ProductUnavailable, UserCancelled,
     DuplicateTransaction, Unknown);
ENUM(InitializationFailureReason, PurchasingUnavailable, NoProductsAvailable, AppNotKnown);

namespace Store {

struct Product {
  std::string id;
  std::string title;
  double price = 0;
  std::string priceText;
  std::string currencyCode;
  FIELDS(id, title, price, priceText, currencyCode)
};

struct Order {
  std::string productId;
  std::string transactionId;
  std::string receipt;  // JSON: Store, TransactionID and Payload.
  FIELDS(productId, transactionId, receipt)
};

// Those of the products that are on sale. The setting "store.available" set to false plays a device without billing.
Task<std::variant<std::vector<Product>, InitializationFailureReason>> FetchProducts(std::vector<std::string> ids);
// Asks the player in a sheet above everything else.
Task<std::variant<Order, PurchaseFailureReason>> Purchase(Product product);
bool IsAsking();
// An order stays pending, also across restarts, until the game confirms that it has delivered it.
std::vector<Order> PendingOrders();
void Confirm(const std::string& transactionId);

}  // namespace Store
