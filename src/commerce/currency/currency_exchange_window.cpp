/*
 * Shows what the player would give and get, and hands the terms to a caller's action on
 * confirmation. SetUp stores the terms and fills the widgets; it withdraws nothing itself. Both
 * buttons hide the window, but only the confirm button runs the action and reports the exchange to
 * tracking.
 */
#include "commerce/currency/currency_exchange_window.h"

#include "app/g.h"
#include "app/game_support.h"
#include "assets/asset_manager.h"
#include "engine/core/class_registry.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/copy/copy_manager.h"
#include "framework/util/ui_extensions.h"
#include "framework/zoq.h"
#include "meta/saga/saga_map_service.h"
#include "meta/upgrades/opened_from.h"
#include "services/tracking/tracking_handler.h"
#include "ui/widgets/custom_button.h"
#include "ui/widgets/simple_currency_item.h"

REGISTER_CLASS(CurrencyExchangeWindow, UIPopup);

namespace {

// Passed in the place where the reward icons pass their CurrencyVersion.
constexpr int kHeapPicture = 3;

// Decides whether the window has a title and subtitle: for other currencies both are empty texts.
bool IsCash(CurrencyType type) { return type == CurrencyType::Coins || type == CurrencyType::CoinsTLS; }

}  // namespace

void CurrencyExchangeWindow::OnCreated() {
  _closeButton->onClick.Add(this, &CurrencyExchangeWindow::OnClose);
  _confirmButton->onClick.Add(this, &CurrencyExchangeWindow::OnConfirm);
}

// The terms must be set before the player can confirm, since OnConfirm takes no arguments and
// reads only these fields. Note that openedFrom comes third from the action's end but fourth here.
void CurrencyExchangeWindow::SetUp(PlayerCurrency currencyIn, PlayerCurrency currencyOut, ExchangeAction action,
                                   OpenedFrom openedFrom, AfterExchange afterExchange,
                                   TrackingShopOpenSource shopOpenSource, OpenShopReason shopOpenReason, int target) {
  _currencyIn = currencyIn;
  _currencyOut = currencyOut;
  _action = std::move(action);
  _openedFrom = openedFrom;
  _afterExchange = std::move(afterExchange);
  _shopOpenSource = shopOpenSource;
  _shopOpenReason = shopOpenReason;
  openTarget = target;
  _currencyItemIn->SetUp(currencyIn);
  _currencyItemOut->SetUp(currencyOut);
  // The picture follows the map being played at the moment of set-up, and is not refreshed later.
  TrySetSprite(_currencyOutImage, G::asset->GetCurrencySprite(currencyOut.type, G::sagaMapService->sagaMapId,
                                                              currencyOut.id, kHeapPicture, /*checkIsTLS=*/false));
  _title->SetText(GetTitleString(currencyOut.type));
  _subtitle->SetText(GetSubtitleString(currencyOut.type));
}

std::string CurrencyExchangeWindow::GetTitleString(CurrencyType type) {
  return IsCash(type) ? Zoq::Copy()->GetCopy("Popup_Not_Enough_Cash_Title") : "";
}

std::string CurrencyExchangeWindow::GetSubtitleString(CurrencyType type) {
  return IsCash(type) ? Zoq::Copy()->GetCopy("Popup_Not_Enough_Cash_Desc") : "";
}

void CurrencyExchangeWindow::OnConfirm() {
  // Closed first, so that a shop opened for want of gems is not hidden behind it.
  Detach(Hide());
  // Calling an empty std::function throws, so a window set up without an action skips this step.
  if (_action)
    _action(_currencyIn, _currencyOut, _afterExchange, _shopOpenSource, _shopOpenReason, _openedFrom, openTarget);
  G::gameSupport->trackingHandler->TrackCurrencyExchangeEconomyEvent(_currencyIn, _currencyOut, _openedFrom);
}

void CurrencyExchangeWindow::OnClose() { Detach(Hide()); }
