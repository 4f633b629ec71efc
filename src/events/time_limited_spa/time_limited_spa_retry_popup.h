// The last chance on a lost level of the event spa: retry it for gems, at a price that rises with each retry of the
// same level, through the event's pre-level window; or give the level up. Coming back from the gem shop shows it again.
#pragma once

#include "ui/hub/ui_popup.h"

class CustomButton;
class Image;
class Text;
class TimeLimitedSpaLevelProgressView;

class TimeLimitedSpaRetryPopup : public UIPopup {
 public:
  Ref<Text> txtTitle, txtDesc, txtRetry;
  OptionalRef<Image> imgOuterBg, imgInnerBg, imgTitleBg, imgProgressBg;
  Ref<CustomButton> btnRetry, btnBack, btnClose, btnShop;
  Ref<Text> txtPrice, txtShopGems;
  Ref<TimeLimitedSpaLevelProgressView> levelProgressView;
  FIELDS(txtTitle, txtDesc, txtRetry, imgOuterBg, imgInnerBg, imgTitleBg, imgProgressBg, btnRetry, btnBack, btnClose,
         btnShop, txtPrice, txtShopGems, levelProgressView)

  void Setup();
  Task<> OnContinueFlow(bool toLobby);
  void LoadNextSceneTLS(bool toLobby);

 protected:
  void OnCreated() override;

 private:
  void OnBtnRetryClicked();
  void OnBtnBackClicked();
  void OnBtnCloseClicked();
  void OnBtnShopClicked();
  bool TryPurchaseRetry();
  void RefreshGems();
};
