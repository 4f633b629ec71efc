// How one store purchase ended, as the purchase road hears of it.
#pragma once

#include <string>

struct PurchaseData {
  enum class PurchaseError { None, FailedToBuy, FailedToConsume, FailedToValidateSave };

  PurchaseError Error = PurchaseError::None;
  std::string FailureReason;  // The store's, for a purchase that it refused.
  std::string productId;      // The full id.
  std::string TransactionId;  // From the receipt of a paid one.

  bool IsSuccess() const { return Error == PurchaseError::None; }
};
