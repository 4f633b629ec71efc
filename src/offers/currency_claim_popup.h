// The window that shows what a purchase gave before the player claims it: the rewards in their views and the coin and
// gem counters as they stood before, which count up as the bought coins and gems fly to them on claim. The chained
// offer's and the weekly sales' purchase windows differ only in their texts and in how they list the rewards.
#pragma once

#include "commerce/currency/player_currency.h"
#include "ui/hub/ui_popup.h"

class CurrencyDisplayView;
class CurrencyVisualSetter;
class CustomButton;
class Text;
struct CurrencyDisplayData;

class CurrencyClaimPopup : public UIPopup {
 public:
  Task<> OnClose();
  Task<> AnimateCoin(int64_t rewardAmount);
  Task<> AnimateGems(int64_t rewardAmount);

 protected:
  void OnCreated() override;
  // Shows the rewards in the views there are, from the counters' current values, and keeps every bought reward for
  // the claim, shown or not.
  void ShowRewards(const std::vector<CurrencyDisplayData>& rewards);

  Ref<Text> txtTitle;
  Ref<Text> txtDesc;
  Ref<Text> txtClaim;
  Ref<Text> txtCoins;
  Ref<Text> txtGems;
  Ref<SceneObject> rootBtnClaim;
  Ref<SceneObject> rtRewardContainer;
  std::vector<Ref<CurrencyDisplayView>> currencyDisplayViews;
  Ref<CustomButton> btnClaim;
  OptionalRef<CurrencyVisualSetter> currencyVisualSetter;
  FIELDS(txtTitle, txtDesc, txtClaim, txtCoins, txtGems, rootBtnClaim, rtRewardContainer, currencyDisplayViews,
         btnClaim, currencyVisualSetter)

 private:
  Task<> CountUp(Ref<Text> counter, int64_t end, int64_t rewardAmount);

  std::vector<PlayerCurrency> rewardsData;  // Everything bought, shown or not, so that every display is released.
  bool isClosing = false;
};
