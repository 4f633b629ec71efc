// A product of the platform store as the shop shows it, and the reason for buying one.
#pragma once

#include <string>

struct StoreProduct {
  std::string ProductId;
  std::string ProductName;
  std::string LocalizedPriceString;
  double Price = 0;
  std::string IsoCurrencyCode;
};

struct PurchaseData {
  std::string ProductId;
  std::string Source;
  std::string Reason;
  std::string Target;
};
