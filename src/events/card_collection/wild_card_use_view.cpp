/*
 * Offers the missing places of a collection as cut-outs and plays the wild card's flight to the
 * one tapped. Setup must run before each use, as it loads the missing cards and frees the view for
 * taps again. A tap then spends the card, plays the flight, announces the change and hides the
 * view.
 */
#include "events/card_collection/wild_card_use_view.h"

#include "app/g.h"
#include "app/signals/f.h"
#include "engine/core/class_registry.h"
#include "engine/core/text.h"
#include "engine/motion/animation_clip.h"
#include "engine/motion/animation_player.h"
#include "engine/motion/tweens.h"
#include "engine/ui/text.h"
#include "events/card_collection/card_collection_handler.h"
#include "events/card_collection/update_type.h"
#include "framework/copy/copy_manager.h"
#include "framework/zoq.h"
#include "ui/widgets/custom_button.h"

REGISTER_CLASS(WildCardUseView, Component);

void WildCardUseView::OnCreated() {
  closeButton->onClick.Add(this, &WildCardUseView::OnClose);
  flyStartPosition = wildCardTransform->LocalPosition();
  for (int i = 0; i < std::ssize(cardCutouts); ++i) {
    // The index is captured by value and doubles as the card's place in the collection: with
    // places 2 and 5 missing, only cut-outs 2 and 5 show and answer.
    cardCutouts[i].Button->onClick.Add(this, [this, i] { Detach(OnCardClicked(i)); });
  }
}

void WildCardUseView::Setup(WildCardUseViewData viewData) {
  Detach(WildCardFlyToCenter());
  wildCardTransform->SetLocalPosition(flyStartPosition);
  missingCards = std::move(viewData.MissingCards);
  wildCardAmountTitle->SetText(Format("You own:{0}", viewData.WildCards));
  for (int i = 0; i < std::ssize(cardCutouts); ++i) cardCutouts[i].CutOut->SetActive(missingCards.contains(i));
}

Task<> WildCardUseView::WildCardFlyToCenter() {
  animating = true;
  if (animation && animation->GetClip(flyToTopAnim)) co_await animation->PlayToEnd(flyToTopAnim);
  animating = false;
}

// One tap uses one wild card; using another means opening the info popup again.
Task<> WildCardUseView::OnCardClicked(int index) {
  if (animating || !missingCards.contains(index)) co_return;
  const CardDB card = missingCards.at(index);
  CardViewData view;
  // The wild card is spent before the flight starts, so a refusal ends here with nothing animated.
  if (!G::cardCollectionHandler->TryUseWildCard(card, view)) co_return;
  co_await PlayAnimation(index);
  G::cardCollectionHandler->OnWildCardUsed(card, view);
  F::CollectionUpdated(UpdateType::WildCardUse, card.collection);
  Owner()->SetActive(false);
}

Task<> WildCardUseView::PlayAnimation(int index) {
  // Stays true after the flight, which blocks further taps until the next Setup runs
  // WildCardFlyToCenter and clears it.
  animating = true;
  wildCardTransform->SetLocalPosition(flyStartPosition);
  if (animation) animation->Play(flyToCardAnim);
  co_await Delay(flyAnimDelay);
  // LocalMove works in local coordinates, so the cut-out's position is first brought into
  // cardParent's space.
  const Vec3 target = cardParent->InverseTransformPoint(cardCutouts.at(index).CutOut->Position());
  co_await Tweens::LocalMove(wildCardTransform, target, flyAnimDuration).SetEase(flyAnimEase);
  co_await Delay(flyAnimAfterDelay);
}

void WildCardUseView::OnClose() { Owner()->SetActive(false); }
