// Tells the player what a new version brings, and hands out its gift once.
#pragma once

#include "commerce/currency/player_currency.h"
#include "ui/hub/ui_popup.h"

class CurrencyDisplayView;
class CustomButton;
class Text;

class WhatsNewPopup : public UIPopup {
 public:
  void SetUp();
  void OnButtonClaimPressed();

 private:
  Task<> ClaimAndClose();

  Ref<Text> textTitle;
  Ref<Text> textContent;
  Ref<Text> textClaim;
  Ref<CustomButton> buttonClaim;
  Ref<CurrencyDisplayView> rewardView;
  FIELDS(textTitle, textContent, textClaim, buttonClaim, rewardView)

  PlayerCurrency reward;
  bool claimed = false;
};
