/*
 * Fills one reusable popup with whichever collection it is given and sends its button taps on to
 * the card collection handler. SetCollectionWindow hides the inner card view, shows the loading
 * state, waits for the cards and then brings everything back. The arrows do not change anything
 * here: they ask the handler for the id before or after currentCollectionId. Taps that would leave
 * or change the window are dropped while Zooming() is true.
 */
#include "events/card_collection/single_card_collection_window.h"

#include "app/g.h"
#include "assets/asset_manager.h"
#include "commerce/currency/currency_operation_context.h"
#include "commerce/currency/player_currency_service.h"
#include "engine/core/class_registry.h"
#include "events/card_collection/card_collection_handler.h"
#include "events/card_collection/card_collection_service.h"
#include "events/card_collection/card_zoom_view.h"
#include "events/card_collection/chest_shop.h"
#include "events/card_collection/single_card_collection_view.h"
#include "events/card_collection/wild_card_badge_view.h"
#include "events/card_collection/wild_card_use_view.h"
#include "ui/widgets/custom_button.h"

REGISTER_CLASS(SingleCardCollectionWindow, UIPopup);

void SingleCardCollectionWindow::OnCreated() {
  getCards->onClick.Add(this, &SingleCardCollectionWindow::OpenShop);
  arrowLeft->onClick.Add(this, &SingleCardCollectionWindow::OnLeft);
  arrowRight->onClick.Add(this, &SingleCardCollectionWindow::OnRight);
  wildCard->AddButtonClick([this] { OnWildCard(); });
  cardZoomView->AddSendClick([this] { OnSend(); });
  cardZoomView->AddAskClick([this] { OnAsk(); });
  cardZoomView->AddCloseClick([this] { OnUnZoomCard(); });
  cardZoomView->SetActive(false);
}

bool SingleCardCollectionWindow::Zooming() const { return cardZoomView->IsZooming(); }

Task<> SingleCardCollectionWindow::SetCollectionWindow(SingleCardCollectionWindowData data) {
  wildCardUseView->Owner()->SetActive(false);
  cardZoomView->SetActive(false);
  // Cloned into windowArea on the first call and reused for later collections, so the close action
  // is added just once.
  if (!cardCollectionView) {
    cardCollectionView =
        G::asset->GetClonePrefab<SingleCardCollectionView>(AssetPrefabType::Popup, "card_window", windowArea, "prefab");
    cardCollectionView->AddCloseBtn([this] { OnClose(); });
  }
  cardCollectionView->SetActive(false);
  SetLoading(true);
  UpdateWildCardBadge();
  // Set before SetLoading(false) at the end, which asks whether this collection has all its cards.
  // The SetLoading(true) above still runs with the old id, but never looks it up while loading.
  currentCollectionId = data.CollectionId;
  // Ids start at 0, so collection 0 has no left arrow. For collection 4 the right arrow depends on
  // whether 5 can be opened.
  arrowLeft->Owner()->Parent()->SetActive(data.CollectionId > 0);
  arrowRight->Owner()->Parent()->SetActive(G::cardCollectionHandler->CanOpenCollection(data.CollectionId + 1));
  co_await cardCollectionView->SetUp(std::move(data.CollectionViewData), cardZoomView);
  cardCollectionView->SetActive(true);
  SetLoading(false);
}

void SingleCardCollectionWindow::OnCurrencyChanged(const CurrencyOperation& operation) {
  if (operation.Currency.type == CurrencyType::WildCard) UpdateWildCardBadge();
}

void SingleCardCollectionWindow::UpdateWildCardBadge() {
  wildCard->SetUp(G::playerCurrencyService->GetCount(CurrencyType::WildCard));
}

void SingleCardCollectionWindow::SetLoading(bool isLoading) {
  arrows->SetActive(!isLoading);
  getCardsBadge->SetActive(!isLoading);
  // Once the collection is full there is no gap for a wild card to fill, so the badge stays hidden
  // even after loading.
  wildCard->Owner()->SetActive(!isLoading && !G::cardCollectionService->HasCollectionAllCards(currentCollectionId));
  loading->SetActive(isLoading);
}

void SingleCardCollectionWindow::OnClose() {
  if (!Zooming()) Detach(Hide());
}

void SingleCardCollectionWindow::OpenShop() {
  if (!Zooming()) OpenCardChestShop();
}

void SingleCardCollectionWindow::OnLeft() {
  if (!Zooming()) Detach(G::cardCollectionHandler->SetSingleCollectionWindow(currentCollectionId - 1));
}

void SingleCardCollectionWindow::OnRight() {
  if (!Zooming()) Detach(G::cardCollectionHandler->SetSingleCollectionWindow(currentCollectionId + 1));
}

void SingleCardCollectionWindow::OnSend() {
  if (!Zooming()) G::cardCollectionHandler->SendCard(cardZoomView->SelectedCard());
}

void SingleCardCollectionWindow::OnAsk() {
  if (!Zooming()) G::cardCollectionHandler->AskCard(cardZoomView->SelectedCard());
}

void SingleCardCollectionWindow::OnUnZoomCard() {
  // The card view does not exist before the first SetCollectionWindow, hence the check.
  if (cardCollectionView) Detach(cardCollectionView->UnZoomCard(cardZoomView->SelectedCard()));
}

void SingleCardCollectionWindow::OnWildCard() {
  if (!Zooming()) Detach(G::cardCollectionHandler->OpenWildCardInfoPopup(currentCollectionId));
}

void SingleCardCollectionWindow::OpenWildCardUse(WildCardUseViewData viewData) {
  if (Zooming()) return;
  wildCardUseView->Setup(std::move(viewData));
  wildCardUseView->Owner()->SetActive(true);
}

void SingleCardCollectionWindow::OnWildCardUsed(const CardDB& card, const CardViewData& viewData) {
  if (Zooming()) return;
  // The card just gained may have been the last one missing, so the badge's visibility is worked
  // out again here. Its number is refreshed separately, through OnCurrencyChanged.
  wildCard->Owner()->SetActive(!G::cardCollectionService->HasCollectionAllCards(currentCollectionId));
  if (cardCollectionView) cardCollectionView->OnWildCardUsed(card, viewData);
}
