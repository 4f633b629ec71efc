// What a store purchase of a chained offer's tier gave. On claim the coins and gems fly to the counters beside them,
// which count up to the new totals, and the lobby's queue goes on.
#pragma once

#include "ui/hub/ui_popup.h"

class CurrencyDisplayView;
class CurrencyVisualSetter;
class CustomButton;
class Text;
struct CurrencyDisplayData;
struct PlayerCurrency;

class ChainedOfferPurchasePopup : public UIPopup {
 public:
  // Fills the popup while it is still hidden.
  Task<> ShowPurchases(std::vector<CurrencyDisplayData> rewards);
  Task<> OnClose();

 private:
  void OnCreated() override;
  void AnimateCoin(int64_t rewardAmount);
  void AnimateGems(int64_t rewardAmount);

  Ref<Text> txtTitle;
  Ref<Text> txtDesc;
  Ref<Text> txtClaim;
  Ref<Text> txtCoins;
  Ref<Text> txtGems;
  Ref<SceneObject> rootBtnClaim;
  Ref<SceneObject> rtRewardContainer;
  std::vector<Ref<CurrencyDisplayView>> currencyDisplayViews;
  Ref<CustomButton> btnClaim;
  Ref<CurrencyVisualSetter> currencyVisualSetter;
  FIELDS(txtTitle, txtDesc, txtClaim, txtCoins, txtGems, rootBtnClaim, rtRewardContainer, currencyDisplayViews,
         btnClaim, currencyVisualSetter)

  std::vector<PlayerCurrency> rewardsData;
  bool isClosing = false;
};
