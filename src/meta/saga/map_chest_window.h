// Shows what a chest that cannot open yet holds and how many of its keys the player has, and offers to go to a
// level that still gives a key.
#pragma once

#include "commerce/currency/currency_display_data.h"
#include "ui/hub/ui_popup.h"

class CustomButton;
class Text;

class MapChestWindow : public UIPopup {
 public:
  struct ViewData {
    int CurrentKey = 0;
    int MaxKey = 0;
    std::vector<CurrencyDisplayData> Currencies;
  };

  // The prizes are built again only for another chest.
  Task<> SetUp(ViewData viewData, int chestId);
  void OnFindClicked();
  void OnCloseClicked() { ClosePopup(); }
  void ClosePopup();

 protected:
  void OnCreated() override;

 private:
  Ref<CustomButton> findBtn;
  Ref<CustomButton> closeBtn;
  Ref<SceneObject> rewardArea;
  OptionalRef<SceneObject> rewardAreaTail;
  Ref<Text> keyAmount;
  Ref<Text> txtTitle;
  Ref<Text> txtDescription;
  FIELDS(findBtn, closeBtn, rewardArea, rewardAreaTail, keyAmount, txtTitle, txtDescription)

  int previousChestId = -1;
};
