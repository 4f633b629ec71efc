/*
 * Shows the cards of one collection and runs the zoom of a tapped card. SetUp reuses the widgets
 * made for earlier collections and creates more while slots remain. CardClicked lends a widget to
 * the zoom view, and UnZoomCard brings it back to its own slot. Both share the zoom view's
 * selected card and zooming flag, which keep two moves from overlapping.
 */
#include "events/card_collection/single_card_collection_view.h"

#include "app/g.h"
#include "assets/asset_manager.h"
#include "commerce/currency/currency_display_view.h"
#include "engine/core/class_registry.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "events/card_collection/card_collection_service.h"
#include "events/card_collection/card_view.h"
#include "events/card_collection/card_zoom_view.h"
#include "framework/copy/copy_manager.h"
#include "framework/zoq.h"
#include "ui/widgets/custom_button.h"

REGISTER_CLASS(SingleCardCollectionView, Component);

Task<> SingleCardCollectionView::SetUp(SingleCardCollectionViewData data, Ref<CardZoomView> cardZoom) {
  cardZoomView = cardZoom;
  completed->SetActive(data.Completed);
  reward->SetActive(!data.Completed);
  // Hides every widget first, so that leftovers of a larger collection stay out of sight: after 12
  // cards, a collection of 9 leaves the last three hidden.
  for (const auto& card : cards) card->Owner()->SetActive(false);
  for (int i = 0; i < std::ssize(data.Cards); ++i) {
    Ref<CardView> card;
    // Existing widgets are filled again in order; LoadCard makes one only past the end of the
    // list.
    if (i < std::ssize(cards)) {
      card = cards[i];
      card->SetUp(data.Cards[i]);
    } else {
      card = LoadCard(data.Cards[i], i);
    }
    if (card) card->Owner()->SetActive(true);
  }
  titleBg->sprite =
      G::asset->GetSprite("CollectionTitleBg_" + CardCollectionService::GetCollectionColorId(data.CollectionKey));
  // Both tasks take their arguments by value, so each owns its data while it runs.
  co_await WhenAll({SetTitle(data.CollectionKey), SetReward(std::move(data.CollectionReward))});
}

Ref<CardView> SingleCardCollectionView::LoadCard(const CardViewData& cardData, int index) {
  // Cards beyond the last slot get no widget, and SetUp skips them.
  if (index >= std::ssize(cardHolders)) return nullptr;
  const auto card =
      G::asset->GetClonePrefab<CardView>(AssetPrefabType::PopupItem, "card_view", cardHolders[index], "prefab");
  if (!card) return nullptr;
  card->SetUp(cardData);
  // Widgets are added in slot order, because UnZoomCard uses a widget's index to find the slot it
  // returns to.
  cards.push_back(card);
  // The widget is the same for every collection shown: it asks its own card id at the tap.
  card->AddButtonClick([this, view = card.Get()] { Detach(CardClicked(view->CardId)); });
  return card;
}

// An id that is not found gives 0, the first card. The callers make sure that cards is not empty
// before they index with the result.
int SingleCardCollectionView::IndexOf(int cardId) const {
  for (int i = 0; i < std::ssize(cards); ++i) {
    if (cards[i]->CardId == cardId) return i;
  }
  return 0;
}

Task<> SingleCardCollectionView::CardClicked(int id) {
  // Ignores the tap while a card is moving or another is already enlarged.
  if (!cardZoomView || cards.empty() || cardZoomView->IsZooming() || cardZoomView->SelectedCard() != -1) co_return;
  const Ref<CardView> card = cards[IndexOf(id)];
  // Set before the first wait, so that a second tap during the move is turned away.
  cardZoomView->ZoomingState(true);
  card->ZoomCard(true);
  cardZoomView->SetActive(true);
  cardZoomView->SetSelectedCard(id);
  cardZoomView->SetButtonState(false);
  // Moves the widget itself, not a copy, so its slot stays empty until UnZoomCard returns it.
  co_await cardZoomView->MoveCardToCenter(card, true);
  cardZoomView->ZoomingState(false);
}

Task<> SingleCardCollectionView::UnZoomCard(int id) {
  if (!cardZoomView || cards.empty() || cardZoomView->IsZooming()) co_return;
  // Clears the selection at once, yet CardClicked still refuses taps until the zooming flag drops
  // at the end.
  cardZoomView->SetSelectedCard(-1);
  const int index = IndexOf(id);
  const Ref<CardView> card = cards[index];
  // The transit area takes on the slot's rectangle before the card joins it, so the move to the
  // local origin below heads for the slot's place.
  CopyRect(inBetweenMoveArea, cardHolders.at(index));
  card->Owner()->SetParent(inBetweenMoveArea);
  cardZoomView->ZoomingState(true);
  card->ZoomCard(false);
  cardZoomView->SetActive(false);
  // Waits for the longer of the move and the zoom time, so the card changes parent only after both
  // have ended.
  co_await WhenAll({cardZoomView->MoveCardToCenter(card, false), cardZoomView->CardZoomTime()});
  card->Owner()->SetParent(cardHolders.at(index));
  // Puts the card exactly on the slot's origin, whatever offset the change of parent left.
  card->Owner()->SetLocalPosition(Vec3(0));
  cardZoomView->ZoomingState(false);
}

void SingleCardCollectionView::OnWildCardUsed(const CardDB& db, const CardViewData& viewData) {
  // Refreshes the matching widget in place and then flips it; an id that no widget carries changes
  // nothing.
  for (const auto& card : cards) {
    if (card->CardId != db.cardId) continue;
    card->SetUp(viewData);
    card->FlipCard();
  }
}

Task<> SingleCardCollectionView::SetTitle(std::string key) {
  title->SetText(Zoq::Copy()->GetCopy("title_" + key));
  co_return;
}

Task<> SingleCardCollectionView::SetReward(std::vector<CurrencyDisplayData> rewards) {
  // Clears the displays of the collection shown before, again over a copy of the list because the
  // loop destroys its members.
  for (const auto& child : std::vector(rewardArea->Children())) Destroy(child);
  for (const CurrencyDisplayData& record : rewards) LoadDisplay(rewardArea, record);
  co_return;
}

// Copies the placement of rectB onto rectA, which keeps its own parent.
void SingleCardCollectionView::CopyRect(const Ref<SceneObject>& rectA, const Ref<SceneObject>& rectB) {
  rectA->SetAnchors(rectB->AnchorMin(), rectB->AnchorMax());
  rectA->SetPivot(rectB->Pivot());
  rectA->SetSizeDelta(rectB->SizeDelta());
  rectA->SetAnchoredPosition(rectB->AnchoredPosition());
  rectA->SetLocalScale(rectB->LocalScale());
  rectA->SetLocalRotation(rectB->LocalRotation());
}

void SingleCardCollectionView::AddCloseBtn(std::function<void()> action) {
  // Only registers the action; the caller decides what closing does.
  closeBtn->onClick.Add(this, std::move(action));
}
