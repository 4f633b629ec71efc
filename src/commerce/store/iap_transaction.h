// One purchase, as the store reports it.
#pragma once

#include "engine/core/fields.h"

struct ReceiptData {
  std::string Store;
  std::string TransactionID;
  std::string Payload;
  FIELDS(Store, TransactionID, Payload)
};

struct IAPTransaction {
  std::string productID;  // With the store's prefix.
  double productPrice = 0;
  std::string currency;
  ReceiptData receiptData;
};
