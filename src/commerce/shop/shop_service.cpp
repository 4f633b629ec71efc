/*
 * Builds the shop's rows from the commerce config, buys a row's product, and grants the free daily
 * gems. A product priced in game currency is charged and deposited within PurchaseItem, while one
 * sold by the store is only asked for here. The service also keeps why the shop was opened, with a
 * parameter and a target. A closing window reads these back and hands them to ReturnToOpener,
 * which works on its arguments alone.
 */
#include "commerce/shop/shop_service.h"

#include "app/g.h"
#include "app/game_support.h"
#include "app/signals/f.h"
#include "commerce/currency/currency_operation_context.h"
#include "commerce/currency/player_currency.h"
#include "commerce/currency/player_currency_service.h"
#include "commerce/shop/commerce_target.h"
#include "commerce/store/commerce_service.h"
#include "commerce/store/iap_handler.h"
#include "commerce/store/iap_source_reason.h"
#include "data/save/save_batch.h"
#include "data/save/user_data.h"
#include "framework/time_manager.h"
#include "meta/saga/saga_map_service.h"
#include "meta/upgrades/opened_from.h"
#include "services/tracking/tracking_handler.h"
#include "ui/hub/ui_root.h"
#include "ui/in_level/helper.h"
#include "ui/prelevel/boost.h"

namespace {

void FillData(std::vector<ShopButtonData>& rows, ProductType type, const std::vector<CommerceTarget>& targets) {
  const CommerceService& commerce = *G::commerceService;
  for (const CommerceTarget& target : targets) {
    const auto row = commerce.GetShopDataConfig(target);
    // The row's icon comes from product.front(), so a target that sells nothing must be left out.
    if (!row || row->product.empty()) continue;
    // Until the store is initialised no localized cost is asked for: the row shows "-" and is
    // marked as loading. It has to be filled again once prices are there.
    const auto storePrice =
        G::gameSupport->iapHandler->iapInitialized ? commerce.GetLocalizedCost(target) : std::nullopt;
    // A target without a cost in game currency gets the empty currency, which ShopPriceGroup takes
    // as the sign to show the store's text.
    const PriceViewData price{storePrice.value_or("-"), G::sagaMapService->sagaMapId, !storePrice,
                              commerce.GetCost(target).value_or(PlayerCurrency::Empty())};
    rows.push_back({.Title = row->title,
                    .ProductId = target,
                    .Currency = row->product.front(),
                    .PriceData = price,
                    .productType = type,
                    .skuId = row->sku});
  }
}

}  // namespace

void ShopService::SetShopOpenReason(OpenShopReason reason, std::any parameter, int target) {
  openShopReason = reason;
  openShopParameter = std::move(parameter);
  openShopTarget = target;
}

void ShopService::FillShopData(std::vector<ShopButtonData>& rows, ProductType type) const {
  FillData(rows, type, G::commerceService->GetShopTargets(type));
}

void ShopService::FillPreShopData(std::vector<ShopButtonData>& rows, ProductType type) const {
  FillData(rows, type, G::commerceService->GetShopTargets(type, PRE_SHOP_SUB_TARGET));
}

std::optional<ShopButtonData> ShopService::GetGemsPopupViewData(std::string_view gemsPackId) const {
  std::vector<ShopButtonData> rows;
  FillShopData(rows, ProductType::Gems);
  // The id need only be contained in the sku, and the first match in row order wins. The row is
  // returned as a copy, since the list ends with this call.
  const auto found = std::ranges::find_if(rows, [&](const auto& row) { return Contains(row.skuId, gemsPackId); });
  return found == rows.end() ? std::nullopt : std::optional(*found);
}

Task<> ShopService::PurchaseItem(CommerceTarget target) {
  // An order that a parent approved a moment ago, which the store has handed over, is delivered first: a new order
  // of its pack would wait behind it for the next start.
  G::gameSupport->iapHandler->DeliverWhatHasCome();
  const auto reason = CurrencyOperationContext::Iap(EnumName(target.type));
  // Read before the purchase, as it decides both whether saves are batched and whether the goods
  // are deposited here.
  const auto price = G::commerceService->GetCost(target);
  // The store's road saves before it asks, and must not be held back.
  std::optional<SaveBatch> batch;
  if (price) batch.emplace();
  // For a target without a currency price this is the end even on success: ShopData grants its
  // goods when the order comes.
  if (!G::commerceService->TryPurchase({target, reason}, IapSourceReason::Shop()) || !price) return {};

  const auto items = G::commerceService->GetPurchaseItems(target);
  G::playerCurrencyService->TryDeposit(items, reason);
  F::ItemPurchased(target, items);
  G::gameSupport->trackingHandler->TrackBuyWithVirtualCurrency(*price, items);
  G::uiRoot->OnPurchaseConfirmationSuccess();
  return {};
}

DateTime ShopService::GetFreeDailyGemsClaimTime() const {
  // A full day after the last claim, not the next midnight: a claim at 18:00 on Monday opens the
  // next one at 18:00 on Tuesday.
  return G::userData->ClaimData.LastDailyGemClaimTime.AddDays(1);
}

void ShopService::ClaimFreeDailyGems() {
  if (G::time->NowDateTime() < GetFreeDailyGemsClaimTime()) return;
  auto& claims = G::userData->ClaimData;
  claims.LastDailyGemClaimTime = G::time->NowDateTime();
  // The count before this claim goes into the context: the first claim passes 0 and leaves 1 in
  // the save.
  const int earlierClaims = claims.TimesDailyGemClaimed++;
  G::playerCurrencyService->TryDeposit(PlayerCurrency::Gems(FreeGemsClaimAmount()),
                                       CurrencyOperationContext::FreeDailyGems(earlierClaims));
  F::FreeDailyGemsClaimed();
}

void ShopService::ReturnToOpener(OpenShopReason reason, const std::any& parameter, int target,
                                 std::string_view source) {
  switch (reason) {
    case OpenShopReason::Upgrade: {
      // The pointer form of any_cast gives null, not an exception, when the parameter is empty or
      // of another type. The upgrade then falls back to Building, while helpers and boosters below
      // open nothing.
      const auto* openedFrom = std::any_cast<OpenedFrom>(&parameter);
      F::OpenUpgrade(openedFrom ? *openedFrom : OpenedFrom::Building, target);
      // A source of "shop" is tracked as "shop_upgrade".
      G::gameSupport->trackingHandler->TrackOpenUpgradePopup(fmt::format("{}_upgrade", source), std::string(source));
      break;
    }
    case OpenShopReason::OutOfHelpers:
      if (const auto* helper = std::any_cast<Helper>(&parameter)) F::OpenOutOfHelper(*helper);
      break;
    case OpenShopReason::OutOfBoosters:
      if (const auto* boost = std::any_cast<Boost>(&parameter))
        F::OpenPreLevelPopupFlow(G::sagaMapService->GetMaxCompletedLevel(), *boost);
      break;
    case OpenShopReason::OutOfLives: F::OpenEnergyInfo(); break;
    case OpenShopReason::Wheel: F::OpenLotteryWheel(); break;
    case OpenShopReason::NearMiss: F::HideNearMiss(false); break;
    case OpenShopReason::TimeLimitedSpaOutOfTime: F::ShowTimeLimitedSpaOutOfTimePopup(true); break;
    case OpenShopReason::TimeLimitedSpaRetry: F::ShowTimeLimitedSpaRetryPopup(true); break;
    case OpenShopReason::PremiumManagerOffer: F::ReshowSpecialOfferManagerAllPackPopup(true); break;
    case OpenShopReason::PremiumManagerOfferBlackFriday:
      F::ReshowSpecialOfferManagerAllPackBlackFridayPopup(true);
      break;
    default: break;
  }
}
