// Grants a paid purchase, keeps the records of offers, and tells the rest of the game.
#pragma once

#include "commerce/currency/player_currency_collection.h"
#include "commerce/shop/commerce_target.h"
#include "commerce/store/iap_source_reason.h"

struct IAPTransactionDetails {
  PlayerCurrencyCollection Received;
  ::ProductType ProductType = ::ProductType::None;  // None for a product that the shop's table lacks.
  IapSourceReason Reason;
};

class PurchaseHandler {
 public:
  void HandlePurchase(const std::string& productId, const IAPTransactionDetails& details);
  // What a product holds now: for an offer, the items of the offer purchase in progress.
  IAPTransactionDetails GetIapProducts(std::string_view productId) const;
  static bool IsPurchaseSuccessNeeded(ProductType productType, const std::vector<PlayerCurrency>& rewards);

  // Bonuses to show beside the next purchase. Getting them takes them.
  void FillExtraRewardList(PlayerCurrency extraReward) { extraRewardList.push_back(extraReward); }
  std::vector<PlayerCurrency> GetExtraRewardList() { return std::exchange(extraRewardList, {}); }

  bool PurchaseInProcess = false;

 private:
  std::vector<PlayerCurrency> extraRewardList;
};
