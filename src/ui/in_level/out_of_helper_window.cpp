/*
 * Sells a pack of the helper that SetUp names and holds the level paused meanwhile. Closing the
 * window or completing a purchase releases the pause. Going to the shop, by choice or for lack of
 * gems, hides the window but keeps the pause. The purchase itself is left to the helper service,
 * which takes the gems and deposits the pack.
 */
#include "ui/in_level/out_of_helper_window.h"

#include "app/g.h"
#include "app/signals/f.h"
#include "assets/asset_manager.h"
#include "commerce/shop/shop_opening.h"
#include "engine/core/class_registry.h"
#include "engine/core/text.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/copy/copy_manager.h"
#include "framework/util/number_texts.h"
#include "framework/zoq.h"
#include "meta/saga/saga_map_service.h"
#include "simulation/level/game_time_manager.h"
#include "ui/alerts/alert_service.h"
#include "ui/alerts/alert_type.h"
#include "ui/animation/currency_tweens.h"
#include "ui/in_level/helper_service.h"
#include "ui/widgets/custom_button.h"
#include "ui/widgets/simple_currency_item.h"

REGISTER_CLASS(OutOfHelperWindow, UIPopup);

namespace {

constexpr float kAlertDelaySeconds = 1;
constexpr float kAlertSeconds = 3;
// Name of the slot in the patience title that the pack size replaces; it must match the copy text
// exactly.
constexpr const char* kPackSizePlaceholder = "helper-window-component.HelperPurchaseAmount";

}  // namespace

void OutOfHelperWindow::OnCreated() {
  closeButton->onClick.Add(this, &OutOfHelperWindow::OnClose);
  purchaseButton->onClick.Add(this, [this] { Detach(OnConfirm()); });
  // The level stays paused while the shop is open: the shop brings this window back, whose close releases it.
  addGemsButton->onClick.Add(this, [this] {
    OpenShop(TrackingShopOpenSource::out_of_helpers, false);
    Detach(Hide());
  });
}

void OutOfHelperWindow::OnStart() {
  // The label is being watched before the values are reset, and from then on follows the gem value
  // as it changes.
  G::currencyTweens->Watch(CurrencyType::Gems, this, [this](int64_t gems) { gemsText->SetText(PrettyString(gems)); });
  G::currencyTweens->ResetAllValues();
}

// Must run for each opening, as it chooses what OnConfirm buys and starts the pause. The cost
// given here is only displayed; TryBuyHelper works out the charge itself.
void OutOfHelperWindow::SetUp(Helper helperType, PlayerCurrency cost) {
  currentHelper = helperType;
  HelperPurchaseAmount = G::helperService->GetHelperPurchaseAmount(helperType);
  if (helperType == Helper::Freeze) {
    titleText->SetText(Format(Zoq::Copy()->GetCopy("Popup_HelperPatience_Freezes_Title"), HelperPurchaseAmount));
    descriptionText->SetCopyKey("Popup_HelperPatience_Freezes_Desc");
  } else {
    // This title has a named slot for the pack size, while the freeze title above is filled by
    // position.
    titleText->SetText(
        CopyUtil::Format(Zoq::Copy()->GetCopy("Out Of Helper Subtitle"), kPackSizePlaceholder, HelperPurchaseAmount));
    descriptionText->SetCopyKey("Popup_Out_Of_Helper_Desc");
  }
  priceItem->SetUp(cost, false);
  // When no sprite is found, the image keeps the one it already has.
  if (const auto sprite =
          G::asset->GetCurrencySprite(ToCurrency(helperType, false), G::sagaMapService->GetCurrentMapId(), 0, 1, false))
    helperImage->sprite = sprite;
  G::gameTimeManager->PauseGameAction(true, PauseType::Regular);
}

void OutOfHelperWindow::OnClose() {
  G::gameTimeManager->PauseGameAction(false, PauseType::Regular);
  Detach(Hide());
}

Task<> OutOfHelperWindow::OnConfirm() {
  // NotEnough means nothing was bought, so the shop opens with the pause still on.
  if (G::helperService->TryBuyHelper(currentHelper) == HelperResult::NotEnough) {
    OpenShop(TrackingShopOpenSource::out_of_gems_helpers, true);
    Detach(Hide());
    co_return;
  }
  const int amount = HelperPurchaseAmount;
  // Built before the wait, so that nothing after it depends on the window, which is hidden by then
  // and may be set up for another helper.
  const std::string alert = Format(Zoq::Copy()->GetCopy("Alert_Out_Of_Helper_Purchase"), amount);
  // TryBuyHelper has already deposited the pack at this point.
  F::AnimateCurrencies({PlayerCurrency(ToCurrency(currentHelper, false), amount)}, true, true);
  Detach(Hide());
  // The level resumes at once and does not wait for the alert, which follows a second later.
  G::gameTimeManager->PauseGameAction(false, PauseType::Regular);
  co_await Delay(kAlertDelaySeconds);
  Detach(G::alertService->ShowGameAlert(alert, AlertType::Normal, kAlertSeconds));
}

void OutOfHelperWindow::OpenShop(TrackingShopOpenSource source, bool offersBefore) {
  // Passes the current helper along, so the shop knows which one the player ran out of.
  F::OpenShop(ShopTab::Gems, ShopSource::Gem, source, OpenShopReason::OutOfHelpers, {}, currentHelper, offersBefore, 0,
              ShopType::PreShop);
}
