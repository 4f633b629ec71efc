/*
 * Moves a card widget to the middle of its parent and offers a timed wait, while the caller
 * decides when a zoom begins and ends.
 */
#include "events/card_collection/card_zoom_view.h"

#include "engine/core/class_registry.h"
#include "engine/motion/tweens.h"
#include "events/card_collection/card_view.h"
#include "ui/widgets/custom_button.h"

REGISTER_CLASS(CardZoomView, Component);

void CardZoomView::AddSendClick(std::function<void()> action) { sendCard->onClick.Add(this, std::move(action)); }

void CardZoomView::AddAskClick(std::function<void()> action) { askCard->onClick.Add(this, std::move(action)); }

void CardZoomView::AddCloseClick(std::function<void()> action) { closeView->onClick.Add(this, std::move(action)); }

// Cards are neither sent nor asked for, so both buttons stay hidden.
void CardZoomView::SetButtonState(bool canSend) {
  sendButton->SetActive(false);
  askButton->SetActive(false);
}

// The target is the local origin, so the parent decides where the card lands. With setParent it
// goes to cardHolder; without it, it glides to the origin of whatever parent the caller chose.
Task<> CardZoomView::MoveCardToCenter(Ref<CardView> card, bool setParent) {
  if (setParent) card->Owner()->SetParent(cardHolder);
  co_await Tweens::LocalMove(card->Owner(), Vec3(0), cardMoveTime).SetEase(moveEase);
}

Task<> CardZoomView::CardZoomTime() { co_await Delay(cardZoomTime); }
