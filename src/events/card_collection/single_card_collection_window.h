// One card collection: its cards, arrows to the neighbouring collections, a zoomed card, the way to the chest shop,
// and the wild card badge that fills in a missing card.
#pragma once

#include "events/card_collection/single_collection_data.h"
#include "ui/hub/ui_popup.h"

class CardZoomView;
class CustomButton;
class SingleCardCollectionView;
class WildCardBadgeView;
class WildCardUseView;
struct CurrencyOperation;

class SingleCardCollectionWindow : public UIPopup {
 public:
  Task<> SetCollectionWindow(SingleCardCollectionWindowData data);
  void OnCurrencyChanged(const CurrencyOperation& operation);
  void UpdateWildCardBadge();
  void SetLoading(bool isLoading);
  void OnClose();
  void OpenShop();
  void OnLeft();
  void OnRight();
  void OnSend();
  void OnAsk();
  void OnUnZoomCard();
  void OnWildCard();
  void OpenWildCardUse(WildCardUseViewData viewData);
  void OnWildCardUsed(const CardDB& card, const CardViewData& viewData);
  int CurrentCollectionId() const { return currentCollectionId; }

 private:
  void OnCreated() override;
  bool Zooming() const;

  Ref<WildCardUseView> wildCardUseView;
  Ref<WildCardBadgeView> wildCard;
  Ref<SceneObject> windowArea;
  Ref<CustomButton> arrowLeft, arrowRight, getCards;
  Ref<SceneObject> getCardsBadge, loading, arrows;
  Ref<CardZoomView> cardZoomView;
  FIELDS(wildCardUseView, wildCard, windowArea, arrowLeft, arrowRight, getCards, getCardsBadge, loading, arrows,
         cardZoomView)

  OptionalRef<SingleCardCollectionView> cardCollectionView;
  int currentCollectionId = -1;
};
