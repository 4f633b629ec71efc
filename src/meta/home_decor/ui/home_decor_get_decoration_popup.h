// Shows the furniture just received, bought in the shop or drawn at random, with a claim that closes it. It grants
// nothing itself.
#pragma once

#include "commerce/currency/currency_display_data.h"
#include "ui/hub/ui_popup.h"

class CurrencyDisplayView;
class CustomButton;
class Text;

class HomeDecorGetDecorationPopup : public UIPopup {
 public:
  // How a piece of furniture is pictured in this popup.
  static CurrencyDisplayStyle RewardStyle();

  Task<> ShowPurchases(std::vector<CurrencyDisplayData> rewards, bool fromGacha);
  Task<> OnClose();

  Ref<Text> txtTitle, txtClaim;
  Ref<SceneObject> rootBtnClaim;
  Ref<SceneObject> rtRewardContainer;
  std::vector<Ref<CurrencyDisplayView>> currencyDisplayViews;
  Ref<CustomButton> btnClaim;
  FIELDS(txtTitle, txtClaim, rootBtnClaim, rtRewardContainer, currencyDisplayViews, btnClaim)

  bool isClosing = false;

 private:
  void OnCreated() override;
  static void LoadIcons(const std::vector<CurrencyDisplayData>& rewards);
};
