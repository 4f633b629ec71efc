// Reveals the cards drawn from one opened chest, in up to three rows. Three rows stand larger cards, so that their
// names still read once the window has shrunk to a low screen. The first tap during the reveal finishes it;
// closing pays any collection that the chest completed, then opens the next queued chest, and only then ends the chain.
#pragma once

#include "events/card_collection/card_view_data.h"
#include "events/card_collection/collection_chest_type.h"
#include "ui/hub/ui_popup.h"

class Animator;
class CustomButton;
class LayoutGroup;
class Text;

class CardsClaimWindow : public UIPopup {
 public:
  void SetUp(CollectionChestType type, std::vector<CardViewData> cardViews);
  static int GetRowAmount(int viewCount);
  void LoadCard(const Ref<SceneObject>& parent, const CardViewData& cardData);
  Task<> AwaitAnimationDone(CollectionChestType chest, CancellationToken token);
  void ResetToken();
  void OnCloseButton();
  void CloseWindow();
  // How long a chest of each kind takes to reveal its cards.
  static float RevealSeconds(CollectionChestType chest);

 private:
  void OnCreated() override;

  std::vector<Ref<Text>> cardsAmountTitles;
  Ref<CustomButton> closeButton;
  OptionalRef<LayoutGroup> verticalLayout;
  std::vector<Ref<SceneObject>> chestTypes, rows, holders, scalers;
  float normalSpacing = 20, threeRowSpacing = 10;
  Vec3 normalRowScale{1, 1, 1}, threeRowScale{1.2f, 1.2f, 1};
  OptionalRef<Animator> animator;
  FIELDS(cardsAmountTitles, closeButton, verticalLayout, chestTypes, rows, holders, scalers, normalSpacing,
         threeRowSpacing, normalRowScale, threeRowScale, animator)

  std::vector<Ref<SceneObject>> cardsObjects;
  bool animationDone = false;
  std::optional<CancellationSource> cts;
};
