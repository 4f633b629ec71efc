/*
 * Shows what is to be bought and its price, and runs the caller's callback when the player
 * confirms. The callback may mark the purchase as valid before it returns; the confirm handler
 * then hides the popup and has an open shop show the coin particles. The close button hides the
 * popup without running the callback.
 */
#include "commerce/shop/purchase_confirm_window.h"

#include "app/g.h"
#include "assets/asset_manager.h"
#include "commerce/currency/currency_extensions.h"
#include "commerce/shop/shop_price_group.h"
#include "commerce/shop/shop_window.h"
#include "engine/core/class_registry.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/copy/copy_manager.h"
#include "framework/util/number_texts.h"
#include "framework/util/ui_extensions.h"
#include "framework/zoq.h"
#include "ui/hub/ui_root.h"
#include "ui/widgets/custom_button.h"

REGISTER_CLASS(PurchaseConfirmWindow, UIPopup);

namespace {

// Groups of three digits from a thousand on: 25,000.
std::string WithThousands(int64_t count) {
  // The sign is set aside so that it is not counted as a digit; otherwise -123 would turn into
  // -,123.
  std::string digits = std::to_string(std::abs(count));
  // Works from the right, so an inserted comma does not shift the places still to come: 1234567
  // gets one at 4, then at 1, giving 1,234,567. For 999 the start is 0 and nothing is inserted.
  for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(at, ",");
  return count < 0 ? "-" + digits : digits;
}

}  // namespace

void PurchaseConfirmWindow::OnCreated() {
  _closeButton->onClick.Add(this, &PurchaseConfirmWindow::OnClose);
  _confirmButton->onClick.Add(this, &PurchaseConfirmWindow::OnConfirm);
}

void PurchaseConfirmWindow::SetUp(const ViewData& viewData) {
  // Cleared at each set-up, or the mark of an earlier purchase would release particles for this
  // one.
  showParticleOnClose = false;
  _callback = viewData.Callback;
  SetSprite(viewData.Currency.type, viewData.PriceViewData.SagaMapId, viewData.Currency.id,
            viewData.CommerceTarget.target);
  _priceGroup->SetVisuals(viewData.PriceViewData);
  _currencyAmount->SetText(WithThousands(viewData.Currency.count));
  txtTitle->SetCopyKey("Popup_Confirmation_Purchase_Cash_Title");
}

void PurchaseConfirmWindow::SetSprite(CurrencyType type, int sagaMapId, int id, int target) {
  TrySetSprite(_currencyIcon, G::asset->GetSprite("currency_" + CurrencyAddress(type, sagaMapId, id, target, false)));
}

void PurchaseConfirmWindow::OnClose() { Detach(Hide()); }

// A purchase that went through marks itself within the callback, so the flag is known here.
void PurchaseConfirmWindow::OnConfirm() {
  if (_callback) _callback();
  Detach(Hide());
  if (!showParticleOnClose) return;
  if (const auto shop = G::uiRoot->ShopUi.IfOpen()) shop->ShowParticle(CurrencyType::Coins);
}
