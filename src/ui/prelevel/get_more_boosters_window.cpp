/*
 * Shows one pack of boosters with its price and turns the player's answer into a purchase or a
 * trip to the gem shop. SetUp stores the offer in viewData, which OnConfirm and GoToShop read
 * later, so it has to run before a button is used. The gem count is kept apart from the offer and
 * follows the currency watch set in OnStart.
 */
#include "ui/prelevel/get_more_boosters_window.h"

#include "app/g.h"
#include "app/signals/f.h"
#include "assets/asset_manager.h"
#include "commerce/shop/shop_opening.h"
#include "engine/core/class_registry.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/util/number_texts.h"
#include "ui/animation/currency_tweens.h"
#include "ui/hub/ui_root.h"
#include "ui/prelevel/booster_extensions.h"
#include "ui/prelevel/booster_service.h"
#include "ui/prelevel/pre_level_window_adapter.h"
#include "ui/widgets/custom_button.h"
#include "ui/widgets/simple_currency_item.h"

REGISTER_CLASS(GetMoreBoostersWindow, UIPopup);

void GetMoreBoostersWindow::OnCreated() {
  closeButton->onClick.Add(this, [this] { Detach(Hide()); });
  confirmButton->onClick.Add(this, &GetMoreBoostersWindow::OnConfirm);
  addGemsButton->onClick.Add(this, [this] {
    Detach(Hide());
    GoToShop(TrackingShopOpenSource::out_of_boosters);
  });
}

void GetMoreBoostersWindow::OnStart() {
  G::currencyTweens->Watch(CurrencyType::Gems, this, [this](int64_t gems) { RenderGems(gems); });
}

Task<> GetMoreBoostersWindow::SetUp(Data data) {
  viewData = data;
  priceItem->SetUp(viewData.Cost, false);
  titleText->SetText(GetString(viewData.Type));
  descriptionText->SetText(GetDescription(viewData.Type));
  amountText->SetText(fmt::format("x{}", viewData.BoosterCount));
  // Without a sprite for this address the image keeps the picture it had.
  if (const auto sprite = G::asset->GetSprite("icon_booster_" + GetAddress(viewData.Type)))
    boosterImage->sprite = sprite;
  co_return;
}

void GetMoreBoostersWindow::RenderGems(int64_t gems) { gemsText->SetText(PrettyString(gems)); }

// The window closes whatever the result, and just NotEnough goes on to the shop. The pack is the
// booster's own currency times BoosterCount, so a count of 3 buys three for one Cost.
void GetMoreBoostersWindow::OnConfirm() {
  const PlayerCurrency pack(ToCurrency(viewData.Type, false), viewData.BoosterCount);
  const BoosterResult result = G::boosterService->TryBuyBooster(viewData.Cost, pack, viewData.Type);
  Detach(Hide());
  if (result == BoosterResult::NotEnough) GoToShop(TrackingShopOpenSource::out_of_gems_boosters);
}

void GetMoreBoostersWindow::GoToShop(TrackingShopOpenSource source) {
  // The screen before the level is hidden too, if it is open.
  if (const auto adapter = G::uiRoot->PreLevelAdapterUI.IfOpen()) Detach(adapter->Hide());
  F::OpenShop(ShopTab::Gems, ShopSource::Gem, source, OpenShopReason::OutOfBoosters, {}, viewData.Type, true, 0,
              ShopType::PreShop);
}
