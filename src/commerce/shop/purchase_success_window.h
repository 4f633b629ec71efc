// Shows what a purchase gave, and on closing takes the player back to whatever had sent them to the shop.
#pragma once

#include "commerce/currency/player_currency.h"
#include "ui/hub/ui_popup.h"

class CurrencyDisplayView;
class CurrencyVisualSetter;
class CustomButton;
class Text;
struct CurrencyDisplayData;

class PurchaseSuccessWindow : public UIPopup {
 public:
  // Finishes without suspending. The lists are taken by value and kept after the call, because
  // OnClose still needs them.
  Task<> ShowPurchases(std::vector<PlayerCurrency> rewards, bool canShowNoAdsToken,
                       std::vector<PlayerCurrency> extraRewards);
  void SetRewards(const std::vector<PlayerCurrency>& rewards);
  // Runs once per showing; later calls return at once.
  Task<> OnClose();

 private:
  void OnCreated() override;

  OptionalRef<CurrencyVisualSetter> currencyVisualSetter;
  Ref<CustomButton> closeButton;
  Ref<SceneObject> closeButtonObject;
  Ref<SceneObject> rewardContainer;
  Ref<Text> _gemsText, _coinsText;
  Ref<Text> txtTitle, txtDesc, txtButton;
  FIELDS(currencyVisualSetter, closeButton, closeButtonObject, rewardContainer, _gemsText, _coinsText, txtTitle,
         txtDesc, txtButton)

  std::vector<PlayerCurrency> rewardsData, extraRewardsData;
  // While false, SetRewards leaves out both kinds of no-ads token.
  bool canShowNoAdsToken = false;
  // Set by the first OnClose and cleared by the next ShowPurchases.
  bool closing = false;
};
