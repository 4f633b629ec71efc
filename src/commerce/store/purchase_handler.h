// Grants a paid purchase, keeps the records of offers, and tells the rest of the game.
#pragma once

#include "commerce/currency/player_currency_collection.h"
#include "commerce/shop/commerce_target.h"
#include "commerce/store/iap_source_reason.h"
#include "data/save/iap_data.h"

struct CurrencyItems;

// What kind of product was bought, for the records that each kind keeps.
struct PurchaseAdditionalData {
  ::ProductType ProductType = ::ProductType::None;  // None for a product that the shop's table lacks.
  bool SpecialOffer = false;
  bool TieredOffer = false;
  bool ScheduledOffer = false;

  static PurchaseAdditionalData Of(::ProductType type);
};

struct IAPTransactionDetails {
  PlayerCurrencyCollection Received;
  PurchaseAdditionalData AdditionalData;
  IapSourceReason Reason;
  std::string RequestId;  // Of the request that the order answers, whose record it is delivered with.
};

class PurchaseHandler {
 public:
  void HandlePurchase(const std::string& productId, const IAPTransactionDetails& details);
  static bool IsPurchaseSuccessNeeded(ProductType productType, const std::vector<PlayerCurrency>& rewards);

  // Bonuses to show beside the next purchase. Getting them takes them.
  void FillExtraRewardList(PlayerCurrency extraReward) { extraRewardList.push_back(extraReward); }
  std::vector<PlayerCurrency> GetExtraRewardList() { return std::exchange(extraRewardList, {}); }

  // What a product holds now, by its full id: for an offer, the items of the offer purchase in progress.
  // Each is false, and appends nothing, for a product that the shop's table lacks or an offer with none in progress.
  std::optional<CommerceTarget> GetIapCommerceTarget(std::string_view productID) const;
  bool GetIapProductsBaseNew(std::string_view productId, std::vector<PlayerCurrency>& buffer,
                             PurchaseAdditionalData& additional) const;
  bool GetIapProductsMultiplied(std::string_view productId, std::vector<PlayerCurrency>& buffer,
                                PurchaseAdditionalData& additional) const;
  std::optional<PlayerCurrencyCollection> GetIapProductsMultiplied(std::string_view productId,
                                                                   PurchaseAdditionalData& additional) const;
  bool GetPurchaseItems(CommerceTarget target, std::vector<PlayerCurrency>& items) const;
  static void ConvertToCurrencies(const std::vector<CurrencyItems>& items, std::vector<PlayerCurrency>& buffer);

  // A store request is under way, until its order is granted or it ends otherwise (ShopData).
  bool PurchaseInProcess() const;
  // The record of the order being handled, as the services and windows hear of it: which offer and tier it paid,
  // which a save that moved on since the request no longer tells. Empty outside the handling of an order.
  const std::optional<Purchase>& OrderBeingHandled() const { return orderBeingHandled; }

 private:
  std::vector<PlayerCurrency> extraRewardList;
  std::optional<Purchase> orderBeingHandled;
};
