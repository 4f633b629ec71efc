// The cards of one collection laid out in their places, its title and its reward; a tapped card is brought up large,
// and tapped again goes back to its place.
#pragma once

#include "engine/scene/component.h"
#include "events/card_collection/single_collection_data.h"

class CardView;
class CardZoomView;
class CustomButton;
class Image;
class Text;

class SingleCardCollectionView : public Component {
 public:
  Task<> SetUp(SingleCardCollectionViewData data, Ref<CardZoomView> cardZoom);
  Ref<CardView> LoadCard(const CardViewData& cardData, int index);
  Task<> CardClicked(int id);
  Task<> UnZoomCard(int id);
  void OnWildCardUsed(const CardDB& db, const CardViewData& viewData);
  Task<> SetTitle(std::string key);
  Task<> SetReward(std::vector<CurrencyDisplayData> rewards);
  static void CopyRect(const Ref<SceneObject>& rectA, const Ref<SceneObject>& rectB);
  void SetActive(bool active) { Owner()->SetActive(active); }
  void AddCloseBtn(std::function<void()> action);

 private:
  Ref<Text> title;
  Ref<Image> titleBg;
  Ref<SceneObject> completed, reward, rewardArea;
  std::vector<Ref<SceneObject>> cardHolders;
  Ref<SceneObject> inBetweenMoveArea;
  Ref<CustomButton> closeBtn;
  FIELDS(title, titleBg, completed, reward, rewardArea, cardHolders, inBetweenMoveArea, closeBtn)

  std::vector<Ref<CardView>> cards;
  OptionalRef<CardZoomView> cardZoomView;
  int IndexOf(int cardId) const;
};
