#include "commerce/shop/shop_handler.h"

#include "app/g.h"
#include "app/network_service.h"
#include "app/signals/f.h"
#include "commerce/currency/player_currency.h"
#include "commerce/shop/commerce_target.h"
#include "commerce/shop/shop_service.h"
#include "commerce/shop/shop_window.h"
#include "commerce/store/purchase_handler.h"
#include "data/save/user_data.h"
#include "engine/ui/screen_space.h"
#include "events/card_collection/card_collection_service.h"
#include "framework/copy/copy_manager.h"
#include "framework/zoq.h"
#include "ui/hub/ui_root.h"
#include "ui/popups/no_internet_reason.h"

void ShopHandler::TryPurchaseShopItem(const ShopButtonData& viewData) {
  if (!G::networkService->HasConnection() || !G::internetAvailable)
    return F::OpenNoInternet(NoInternetReason::NoInternet, "", {}, "TryPurchaseShopItem");
  currentShopItemView = viewData.shopButton;
  const CommerceTarget target = viewData.ProductId;
  const auto buy = [target] { Detach(G::shopService->PurchaseItem(target)); };
  ShopService::IsPurchaseConfirmationNeeded(target)
      ? F::OpenPurchaseConfirmation(target, viewData.Currency, viewData.PriceData, buy)
      : buy();
  if (target.type == ProductType::Chest) G::cardCollectionService->TryClaimChest();
}

void ShopHandler::OnItemPurchased(CommerceTarget target, const std::vector<PlayerCurrency>& items) {
  if (!IsPurchaseSuccessNeeded(target.type)) return;
  F::CloseShop();
  F::OpenPurchaseSuccess(items, !G::userData->AdData.NoAds, G::purchaseHandler->GetExtraRewardList());
}

// At the button, on whose top edge the bubble stands, as its template rises above the place it is given. The strip may
// show a button at its side only in part, its middle perhaps past the screen's side: the bubble then stands over the
// middle of the part that is seen, so that its tail points at the button and not past the screen.
bool ShopHandler::ShowNotEnoughGemsAlert() {
  const auto shop = G::uiRoot->ShopUi.IfOpen();
  if (!shop || !currentShopItemView) return false;
  const Ref<SceneObject> button = currentShopItemView->Owner();
  Vec3 over = button->Position();
  const auto seen = ScreenSpace::VisibleRectOf(button);
  if (seen && seen->Width() < ScreenSpace::RectOf(button).Width())
    over = ScreenSpace::ToWorld(button, {seen->Center().x, ScreenSpace::ToScreen(button, over).y});
  shop->ShowAlert(over, Zoq::Copy()->GetCopy("Popup_Store_SpaPass_Insufficient_Gems"));
  return true;
}
