/*
 * Answers what a shop target costs, contains and is called in the store, and carries out its
 * purchase. The lookups by target go through one table row, whose sku decides the path: a filled
 * sku means a store purchase, an empty one a price in player currency. TryPurchase relies on that
 * split, and the last two methods go the other way, from product ID to target.
 */
#include "commerce/store/commerce_service.h"

#include "app/g.h"
#include "app/game_support.h"
#include "commerce/currency/currency_type.h"
#include "commerce/currency/player_currency.h"
#include "commerce/currency/player_currency_service.h"
#include "commerce/shop/commerce_target.h"
#include "commerce/shop/shop_data.h"
#include "commerce/shop/shop_handler.h"
#include "commerce/shop/shop_service.h"
#include "commerce/store/iap_handler.h"
#include "data/config/game_config.h"
#include "data/db/db_service.h"
#include "data/save/user_data.h"
#include "events/card_collection/card_collection_service.h"

namespace {

// Picks one of four lists by view and by gem tier, then looks the pack up in it. With high tier
// unlocked and the full view, for example, only shopGemPackTier2Config counts; an empty list puts
// no pack on sale.
bool IsGemPackOnSale(int target, bool inPreShop) {
  const auto& lists = G::gameConfig->shopPriorityConfig;
  const bool highTier = G::userData->IapData.highTierGemsUnlocked;
  const auto& onSale = inPreShop ? (highTier ? lists.preShopGemPackTier2Config : lists.preShopGemPackTier1Config)
                                 : (highTier ? lists.shopGemPackTier2Config : lists.shopGemPackTier1Config);
  return std::ranges::count(onSale, target) > 0;
}

}  // namespace

bool CommerceService::TryPurchase(const CommerceActionContext& ctx, const IapSourceReason& sourceReason) {
  if (const auto productId = GetIapProductID(ctx.Target)) {
    // The request is only handed over here, so true on this path does not report how the store
    // purchase ends.
    G::shopData->OnPurchase(*productId, sourceReason);
    return true;
  }
  const auto price = GetCost(ctx.Target);
  // Rows with a sku have already left above, so a missing price here means that the target has no
  // row.
  if (!price) return false;
  if (!G::playerCurrencyService->CanWithdraw(*price)) {
    // Only a shortage of gems raises an alert; for other currencies the caller just gets false.
    if (price->type == CurrencyType::Gems) G::shopHandler->ShowNotEnoughGemsAlert();
    return false;
  }
  if (!G::playerCurrencyService->TryWithdraw({ctx.Context, *price})) return false;
  // The missing-card rule of legendary chests counts the chests bought; an attempt the player could not pay is none.
  if (ctx.Target.type == ProductType::Chest) G::cardCollectionService->CountBoughtChest(ctx.Target.target);
  return true;
}

std::shared_ptr<const ShopCommerceDB> CommerceService::GetShopDataConfig(CommerceTarget target) const {
  return G::dbService->TryFindShopCommerce(target);
}

std::vector<PlayerCurrency> CommerceService::GetPurchaseItems(CommerceTarget target) const {
  const auto row = GetShopDataConfig(target);
  return row ? row->product : std::vector<PlayerCurrency>();
}

std::optional<std::string> CommerceService::GetIapProductID(CommerceTarget target) const {
  const auto row = GetShopDataConfig(target);
  return row && !row->sku.empty() ? std::optional(row->sku) : std::nullopt;
}

std::optional<PlayerCurrency> CommerceService::GetCost(CommerceTarget target) const {
  const auto row = GetShopDataConfig(target);
  // The reverse of the test in GetIapProductID, so a row yields either a product ID or a price and
  // never both. A price of zero is still a price, not an empty result.
  return row && row->sku.empty() ? std::optional(row->price) : std::nullopt;
}

std::optional<std::string> CommerceService::GetLocalizedCost(CommerceTarget target) const {
  const auto productId = GetIapProductID(target);
  if (!productId) return std::nullopt;
  const IAPDataItem* item = G::gameSupport->iapHandler->GetIAP(*productId);
  // Three cases stay distinct: no value for a target without a sku, an empty text when the store
  // item is not found, and a dash when the item has no price text.
  return !item ? "" : item->normalPrice.empty() ? "-" : item->normalPrice;
}

std::vector<CommerceTarget> CommerceService::GetShopTargets(ProductType type, std::optional<int64_t> subTarget) const {
  std::vector<CommerceTarget> targets;
  for (const ShopCommerceDB& row : G::dbService->GetShopCommerceDBs()) {
    if (row.target.type != type || (subTarget && row.target.subTarget != *subTarget)) continue;
    // Only gem packs are filtered by the sale lists. Without a subTarget the comparison is false,
    // so the full view's lists apply.
    if (type != ProductType::Gems || IsGemPackOnSale(row.target.target, subTarget == ShopService::PRE_SHOP_SUB_TARGET))
      targets.push_back(row.target);
  }
  return targets;
}

std::optional<CommerceTarget> CommerceService::GetCommerceTarget(std::string_view productID) const {
  const IAPDataItem* item = G::gameSupport->iapHandler->GetIAP(productID);
  // The table is searched by the item's current ID, which need not be the one passed in.
  return item ? GetIapCommerceTarget(item->GetCurrentId()) : std::nullopt;
}

std::optional<CommerceTarget> CommerceService::GetIapCommerceTarget(std::string_view productID) const {
  const auto& rows = G::dbService->GetShopCommerceDBs();
  // If several rows share a sku, the first in table order wins.
  const auto found = std::ranges::find(rows, productID, &ShopCommerceDB::sku);
  return found == rows.end() ? std::nullopt : std::optional(found->target);
}
