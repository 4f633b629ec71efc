// Runs one store purchase at a time, from the request to its grant or its failure.
#pragma once

#include "commerce/store/iap_source_reason.h"

struct IAPTransaction;

class ShopData {
 public:
  static constexpr std::string_view TemplateId = "co.vornlab.spa.";
  // Tables and the store use full ids; analytics, offers and signals short ones. Each takes either.
  static std::string ShortId(std::string_view productId);
  static std::string FullId(std::string_view productId) { return std::string(TemplateId) + ShortId(productId); }

  void OnPurchase(const std::string& productId, const IapSourceReason& context) { PurchaseProduct(productId, context); }
  void PurchaseProduct(const std::string& productId, const IapSourceReason& context);

  void OnPurchaseExecutedSuccess(const std::string& productId, const IAPTransaction& transaction);
  void OnPurchaseExecutedStoreFailure(const std::string& productId, const std::string& reason);
  void OnPurchaseExecutedConsumingError(const std::string& productId) { OnPurchaseFailed(productId); }
  void OnPurchaseExecutedSaveValidationFailure(const std::string& productId) { OnPurchaseFailed(productId); }

 private:
  void OnPurchaseFailed(const std::string& productId);

  bool purchaseInProgress = false;
};
