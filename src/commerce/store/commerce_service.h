// Prices what the shop's table lists, and starts its purchase: in the store, or at once for the game's own currency.
#pragma once

#include "commerce/currency/currency_operation_context.h"
#include "commerce/store/iap_source_reason.h"
#include "data/db/shop_rows.h"

struct CommerceActionContext {
  CommerceTarget Target;
  CurrencyOperationContext Context;
};

class CommerceService {
 public:
  // True once the store has been asked, or the price has been withdrawn; in that case the caller delivers the goods.
  bool TryPurchase(const CommerceActionContext& ctx, const IapSourceReason& sourceReason);

  std::shared_ptr<const ShopCommerceDB> GetShopDataConfig(CommerceTarget target) const;
  std::vector<PlayerCurrency> GetPurchaseItems(CommerceTarget target) const;
  bool IsIapType(CommerceTarget target) const { return GetIapProductID(target).has_value(); }
  std::optional<std::string> GetIapProductID(CommerceTarget target) const;
  // A target has one of the two, never both.
  std::optional<PlayerCurrency> GetCost(CommerceTarget target) const;
  std::optional<std::string> GetLocalizedCost(CommerceTarget target) const;

  // In table order. Of the gem packs, only those of the player's tier.
  std::vector<CommerceTarget> GetShopTargets(ProductType type, std::optional<int64_t> subTarget = {}) const;
  // By short id, and only for a product that the store sells; by full id.
  std::optional<CommerceTarget> GetCommerceTarget(std::string_view productID) const;
  std::optional<CommerceTarget> GetIapCommerceTarget(std::string_view productID) const;
};
