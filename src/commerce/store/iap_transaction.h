// One purchase, as the store reports it.
#pragma once

#include "platform/store/store.h"

ENUM(IapProvider, Editor, Google, Apple);
ENUM(IapType, None, Purchase, Subscription);

struct StoreProductInfo {
  IapProvider Provider{};
  IapType Type{};
  std::string ProductID;
  std::string Name;

  const char* GetStore() const {
    return Provider == IapProvider::Google ? "GOOGLE" : Provider == IapProvider::Apple ? "APPLE" : "VALVE";
  }
};

struct ReceiptData {
  std::string Store;
  std::string TransactionID;
  std::string Payload;
  FIELDS(Store, TransactionID, Payload)
};

struct IAPTransaction {
  std::string productID;  // With the store's prefix.
  int32_t quantity = 1;
  double productPrice = 0;
  std::string currency;
  std::string productTitle;
  ReceiptData receiptData;
  std::string receiptPayload;
  std::string requestId;  // The game's id of the request that the order answers; empty for an earlier version's.
  StoreProductType productType = StoreProductType::Consumable;
  bool fromPending = false;  // Reported before this run had started a purchase.
  bool validated = false;    // Its product is on sale and its receipt was read: it may be granted.
};

// The store transaction ids of the orders delivered, as the save holds them under "receivedTransactions".
struct ReceivedTransactions {
  std::vector<std::string> data;
  FIELDS(data)
};
