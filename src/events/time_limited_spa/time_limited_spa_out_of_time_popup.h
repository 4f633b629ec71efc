// The continue offer of an event spa's level that is about to be lost: one more go for a continue item or gems, or
// for an advert; a refusal shows what would be lost first, and then lets the level go.
#pragma once

#include "meta/saga/level_info_data.h"
#include "simulation/level/win_condition.h"
#include "ui/near_miss/last_chance_popup.h"

class CustomButton;
class Image;
class Text;
struct PlayerCurrency;

class TimeLimitedSpaOutOfTimePopup : public LastChancePopup {
 public:
  Ref<Text> txtTitle, txtDesc, txtRvDesc, txtGemsDesc, txtTokenAmount, txtGemPrice, txtShopGems;
  OptionalRef<Text> txtTimerAmountRootRV;
  OptionalRef<Image> imgOuterBg, imgInnerBg, imgTitleBg, imgBgRootGems, imgBgRootRV, imgIconRootGems,
      imgIconButtonToken, imgIconRootRV;
  Ref<CustomButton> btnRV, btnGems, btnToken, btnShop, btnClose;
  Ref<SceneObject> rootRV, rootGems, costTokensPanel, tokenCountPanel, costGemsPanel;
  // The store's offer that brings the continue with it.
  Ref<SceneObject> rootOffer, offerContainer;
  Ref<Text> txtFreeFromOffer;
  OptionalRef<Image> imgIconFreeFromOffer;
  FIELDS(txtTitle, txtDesc, txtRvDesc, txtGemsDesc, txtTokenAmount, txtGemPrice, txtShopGems, txtTimerAmountRootRV,
         imgOuterBg, imgInnerBg, imgTitleBg, imgBgRootGems, imgBgRootRV, imgIconRootGems, imgIconButtonToken,
         imgIconRootRV, btnRV, btnGems, btnToken, btnShop, btnClose, rootRV, rootGems, costTokensPanel, tokenCountPanel,
         costGemsPanel, rootOffer, offerContainer, txtFreeFromOffer, imgIconFreeFromOffer)

  Task<> Setup(LevelInfoData levelInfo, int levelIndex, WinType winType);
  // Shows the popup and its prices again after the shop covered it.
  Task<> Reshow();
  void OnPurchaseSuccess();
  void OnPurchaseFailed();

 protected:
  void OnCreated() override;
  void OnEnabled() override;

 private:
  void RenderView(WinType failed);
  void OnBtnRVClicked();
  void OnBtnPayClicked();
  void OnBtnShopClicked();
  void OnBtnCloseClicked();
  void ClosePopup(bool unpause);
  Task<> Grant(bool usedRV);
  PlayerCurrency ShownReward(bool usedRV) const;

  LevelInfoData levelInfoData;
  WinType winType{};
  int levelIndex = 0;
};
