// Runs one store purchase at a time, from the request to its grant or its failure.
#pragma once

#include <atomic>
#include <string>

#include "commerce/store/iap_source_reason.h"

struct IAPTransaction;
struct PurchaseData;

class ShopData {
 public:
  static constexpr std::string_view TemplateId = "co.vornlab.spa.";
  static constexpr int64_t False = 0;
  static constexpr int64_t True = 1;
  // Tables and the store use full ids; analytics, offers and signals short ones. Each takes either.
  static std::string ShortId(std::string_view productId);
  static std::string FullId(std::string_view productId) { return std::string(TemplateId) + ShortId(productId); }

  void OnPurchase(const std::string& productId, const IapSourceReason& context) { PurchaseProduct(productId, context); }
  void PurchaseProduct(const std::string& productId, const IapSourceReason& context);

  void OnPurchaseExecutedSuccess(const std::string& productId, const IAPTransaction& transaction);
  void OnPurchaseExecutedStoreFailure(const std::string& productId, const std::string& reason);
  void OnPurchaseExecutedConsumingError(const std::string& productId);
  void OnPurchaseExecutedSaveValidationFailure(const std::string& productId);
  void OnPurchaseExecuted(const PurchaseData& purchaseData, const IAPTransaction* transaction);
  // A purchase that waits for approval ends the request; its order is granted when it comes.
  void OnPurchasePostponed(const std::string& productId);
  // The request was not asked of the store, as the saves that may stand in could not be given its record: the player
  // is told to try again.
  void OnPurchaseNotAsked(const std::string& productId);
  // The order of the request under way came, paid, behind another of its product: the request ends, and the order
  // is granted at the next start.
  void OnPurchaseWaits(const std::string& productId);
  // The store reported, for the request under way, an order that the game had delivered already: it brings nothing
  // new, and the request ends as one that did not go through.
  void OnPurchaseDeliveredBefore(const std::string& productId);

  // The request under way, from the player's ask to what ends it: its order delivered or waiting behind another of
  // its product, a parent's approval awaited, or a failure; while the store tells again which orders await approval
  // too. It is the game's one such state: the store's side (IAPManager::ProcessingIAP) and the grant
  // (PurchaseHandler::PurchaseInProcess) ask here, and so end with it.
  bool IsPurchaseInProgress() const { return purchaseInProgress.load() == True; }
  // Whether an order, or a deferral, of that request id answers the request under way. An order of an earlier
  // version carries no id and answers none: it was asked for in an earlier run.
  bool IsAnsweredBy(std::string_view requestId) const;

 private:
  // Past the request's start: asks the store for the product where it is on sale, else tells the player why not.
  void AskTheStore(const std::string& productId, const IapSourceReason& context, bool mayAskWhatAwaits);
  void OnPurchaseFailed(const std::string& productId);
  void EndRequest(const char* noticeKey);
  // Ends the request under way, its id with it.
  void Free();

  std::atomic<int64_t> purchaseInProgress = False;
  std::string requestUnderWay;  // Its id, which the store keeps with the order that answers it; empty when none.
};
