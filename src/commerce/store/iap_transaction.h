// One purchase, as the store reports it.
#pragma once

#include "engine/core/fields.h"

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
  bool fromPending = false;  // Left over from an earlier run.
};
