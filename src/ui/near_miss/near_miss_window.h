// The "play on" popup over a level whose goal has failed. It reports the player's decision, and applies nothing itself.
#pragma once

#include "commerce/currency/player_currency.h"
#include "commerce/shop/shop_opening.h"
#include "meta/saga/level_info_data.h"
#include "simulation/level/win_condition.h"
#include "ui/near_miss/last_chance_popup.h"

class CustomButton;
class Image;
class NearMissView;
class Text;

class NearMissWindow : public LastChancePopup {
 public:
  struct OpeningArgs {
    LevelInfoData levelInfo;
    int levelIndex = 0;
    WinType winType{};
  };

  // Pauses the level, and plays the tutorial if one is due.
  Task<> SetUp(LevelInfoData levelInfo, int levelIndex, WinType winType);
  // After the shop, with the offer still open.
  Task<> Reshow();
  // Shows the next last-chance page; after the last, declines.
  void TryClose();

  Task<> OnPurchase() { return Grant(/*usedRV=*/false); }
  Task<> OnFinishWatchRV() { return Grant(/*usedRV=*/true); }
  void OnPurchaseOfferSuccess();
  void OnShopClicked(ShopTab shopTab);

 private:
  void OnCreated() override;
  void OnStart() override;
  Task<> TryShowTutorial();
  void ResetTutorial();
  void RenderView();
  void DescribeOffer();
  void SetupOffer();
  Pages LastTryWindows();
  void ClosePopup(bool unpause);
  Task<> Grant(bool usedRV);
  PlayerCurrency ShownReward(bool usedRV) const;

  Ref<Text> nearMissTitle, gemsText;
  Ref<CustomButton> closeButton, addGemsButton;
  Ref<NearMissView> conditionView, constraintView;
  Ref<SceneObject> tutorialMarker, rootOffer, offerContainer;
  Ref<Text> textFreeFromOffer, textFreeFromOfferDesc;
  Ref<Image> imgIconFreeFromOffer;
  FIELDS(nearMissTitle, gemsText, closeButton, addGemsButton, conditionView, constraintView, tutorialMarker, rootOffer,
         offerContainer, textFreeFromOffer, textFreeFromOfferDesc, imgIconFreeFromOffer)

  CancellationSource cancellationTokenSource;  // Of the tutorial.
  OpeningArgs openingArgs;
  bool isTutorial = false;
};
