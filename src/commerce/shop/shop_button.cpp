/*
 * Shows one shop product on a button and passes a press on to whatever action the button's group
 * has installed. A group hands record after record to its buttons and gives them all the same
 * action. By default that action buys at once through the shop handler, while the chest group
 * opens a window first and hands the purchase over to it. The record stored by SetVisuals is what
 * a press sends, so the visuals must be set before a press means anything.
 */
#include "commerce/shop/shop_button.h"

#include "app/g.h"
#include "app/signals/f.h"
#include "commerce/currency/currency_extensions.h"
#include "commerce/shop/shop_handler.h"
#include "commerce/shop/shop_price_group.h"
#include "data/config/game_config.h"
#include "data/save/user_data.h"
#include "engine/core/class_registry.h"
#include "engine/core/text.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "events/card_collection/card_collection_service.h"
#include "framework/copy/copy_manager.h"
#include "framework/util/number_texts.h"
#include "framework/util/ui_extensions.h"
#include "framework/zoq.h"
#include "meta/saga/saga_map_service.h"
#include "ui/widgets/custom_button.h"
#include "ui/widgets/loader_image.h"

REGISTER_CLASS(ShopButton, Component);
REGISTER_CLASS(ShopButtonGroup, Component);
REGISTER_CLASS(ChestButtonGroup, ShopButtonGroup);

namespace {

// The sprite tags are drawn by the label, in the amount's place.
std::string AmountFormat(CurrencyType type) {
  if (type == CurrencyType::Gems) return "<sprite name=\"gems\">{0}";
  // The "{0}" is joined on after Format, so that it survives for SetVisuals to replace. The
  // sprites count from 0 and the maps from 1: map 3 uses cash_2.
  if (type == CurrencyType::Coins)
    return Format("<sprite name=\"cash_{0}\">", G::sagaMapService->sagaMapId - 1) + "{0}";
  return "{0}";
}

// A count of zero is taken as not known yet and shown as text in place of a number.
std::string Shortened(int64_t count) { return count == 0 ? "Loading" : PrettyString(count, 1000, false); }

}  // namespace

void ShopButton::OnCreated() { button->onClick.Add(this, &ShopButton::OnClick); }

// A row names its button only once pressed: kept in the button's own record, it would hold the button forever.
void ShopButton::OnClick() {
  if (!TargetAction) return;
  // The action gets its own copy, so refreshing this button while the action runs does not change
  // what was pressed.
  ShopButtonData pressed = _data;
  pressed.shopButton = Ref<Component>(this);
  TargetAction(pressed);
}

void ShopButton::SetVisuals(const ShopButtonData& record) {
  // Cancels the icon load of the previous record, whose late result could otherwise land on this
  // one. The fresh source supplies the token for the load at the end.
  cancellationTokenSource.Cancel();
  cancellationTokenSource = {};
  _data = record;

  const PlayerCurrency& currency = record.Currency;
  // A chest shows how many items it holds, looked up by its id, as its own count would not say
  // that.
  amount->SetText(currency.type == CurrencyType::Chest
                      ? std::to_string(G::cardCollectionService->GetChestItemCount(currency.id))
                      : Replace(AmountFormat(currency.type), "{0}", Shortened(currency.count)));
  if (title) {
    title->SetText(record.Title);
    title->Owner()->SetActive(false);
  }
  priceGroup->SetVisuals(record.PriceData);

  const auto& doubled = G::gameConfig->offerConfig.doubleGemsSkuId;
  // The double holds only for a gem pack listed in the config, and only until the saved data marks
  // the doubled purchase as made.
  isDoubleGems = record.productType == ProductType::Gems && !G::userData->IapData.doubleGemsPurchased &&
                 std::ranges::count(doubled, record.skuId) > 0;
  if (rootDoubleGems) {
    rootDoubleGems->SetActive(isDoubleGems);
    // Shown without the double too: hidden, a pack would no longer say its count once the double was bought.
    amount->Owner()->SetActive(true);
    TrySetActive(scratchLine, isDoubleGems);
    TrySetCopyKey(firstPurchaseText, "Popup_Store_Gem_FirstPurchase");
    TrySetText(firstPurchaseValueText, "X2");
    // The label gives the doubled amount: a pack of 50 is written from 100.
    TrySetText(firstPurchaseGemsAmountText,
               "<color=#30fc40>" + (currency.count == 0 ? "Loading" : Shortened(currency.count * 2)) + "</color>");
  }
  // Currency icons are kept under "currency_" and their address; a type without one shows nothing.
  const std::string address =
      CurrencyAddress(currency.type, record.PriceData.SagaMapId, currency.id, record.ProductId.target, true);
  icon->SetImage(address.empty() ? "" : "currency_" + address, cancellationTokenSource.Token());
}

// Runs at creation, so a different action has to be set after that or it is replaced here.
void ShopButtonGroup::OnCreated() { SetButtonAction(&ShopButtonGroup::OnTryItemPurchase); }

void ShopButtonGroup::OnTryItemPurchase(const ShopButtonData& viewData) {
  G::shopHandler->TryPurchaseShopItem(viewData);
}

void ShopButtonGroup::SetVisuals(const std::vector<ShopButtonData>& list, int& shownVisualCount) {
  // The counter is added to and never reset, so one variable can sum several groups; the caller
  // gives it its start. With 3 buttons and 2 records it grows by 2 and the third button is hidden.
  for (size_t i = 0; i < _shopButtons.size(); ++i) {
    const bool shown = i < list.size();
    _shopButtons[i]->Owner()->SetActive(shown);
    if (!shown) continue;
    _shopButtons[i]->SetVisuals(list[i]);
    ++shownVisualCount;
  }
}

void ShopButtonGroup::SetButtonAction(const std::function<void(ShopButtonData)>& action) {
  for (const auto& shopButton : _shopButtons) shopButton->TargetAction = action;
}

void ChestButtonGroup::OnCreated() {
  // The base version is not called, so these buttons get only the action that opens the window.
  SetButtonAction([this](const ShopButtonData& viewData) { OpenPopup(viewData); });
}

void ChestButtonGroup::OpenPopup(const ShopButtonData& viewData) {
  // The purchase function is passed along and not called here.
  F::OpenChestCardWindow(viewData, &ShopButtonGroup::OnTryItemPurchase);
}
