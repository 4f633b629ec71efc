// Holds a card brought up large in the middle of a collection's window. Sending and asking for cards stay hidden.
#pragma once

#include "engine/motion/ease.h"
#include "engine/scene/component.h"

class CardView;
class CustomButton;

class CardZoomView : public Component {
 public:
  int SelectedCard() const { return selectedCard; }
  void SetSelectedCard(int card) { selectedCard = card; }
  void AddSendClick(std::function<void()> action);
  void AddAskClick(std::function<void()> action);
  void AddCloseClick(std::function<void()> action);
  void SetButtonState(bool canSend);
  void SetActive(bool active) { Owner()->SetActive(active); }
  Task<> MoveCardToCenter(Ref<CardView> card, bool setParent);
  Task<> CardZoomTime();
  // True only while a card is travelling, not while it rests enlarged. The collection's view sets
  // it around its moves and ignores zoom requests meanwhile.
  bool IsZooming() const { return isZooming; }
  void ZoomingState(bool zooming) { isZooming = zooming; }

 private:
  Ref<CustomButton> sendCard, askCard, closeView;
  Ref<SceneObject> sendButton, askButton, cardHolder;
  float cardMoveTime = 0.3f;
  // Runs beside the move when a card goes back. With the defaults the wait of 0.66 outlasts the
  // move of 0.3, so it sets how long the return takes.
  float cardZoomTime = 0.66f;
  Ease moveEase = Ease::OutCubic;
  FIELDS(sendCard, askCard, closeView, sendButton, askButton, cardHolder, cardMoveTime, cardZoomTime, moveEase)

  bool isZooming = false;
  // -1 means that no card is enlarged, and a new one opens only then.
  int selectedCard = -1;
};
