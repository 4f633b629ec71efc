// Names the finished room and shows what it paid; the claim lets the counters run up to their new balances.
#pragma once

#include "commerce/currency/currency_display_data.h"
#include "data/save/home_decor_data.h"
#include "ui/hub/ui_popup.h"

class CurrencyDisplayView;
class CustomButton;
class Text;

class HomeDecorRoomCompletedPopup : public UIPopup {
 public:
  Task<> Setup(HouseInfoData infoData, std::vector<CurrencyDisplayData> rewards);
  void OnClose();

  Ref<Text> txtTitle, txtDesc;
  Ref<SceneObject> rootBtnClaim;
  Ref<SceneObject> rtRewardContainer;
  std::vector<Ref<CurrencyDisplayView>> currencyDisplayViews;
  Ref<CustomButton> btnClaim;
  FIELDS(txtTitle, txtDesc, rootBtnClaim, rtRewardContainer, currencyDisplayViews, btnClaim)

  bool isClosing = false;
};
