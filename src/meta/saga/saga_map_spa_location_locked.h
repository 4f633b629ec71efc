// Shows a spa that still lacks keys: the keys gathered and needed, the gifts waiting, and a way to a level with a key.
#pragma once

#include "commerce/currency/currency_display_data.h"
#include "ui/hub/ui_popup.h"

class CustomButton;
class FontMaterial;
class Image;
class Text;

class SagaMapSpaLocationLocked : public UIPopup {
 public:
  struct ViewData {
    int SpaId = 0;
    int TotalKeys = 0;
    int NeededKeys = 0;
    std::vector<CurrencyDisplayData> Currencies;
  };

  Task<> SetUp(ViewData viewData);
  void OnFindClicked();
  void OnCloseClicked() { ClosePopup(); }
  void ClosePopup() { Detach(Hide()); }

 protected:
  void OnCreated() override;

 private:
  Ref<SceneObject> rootShowKey;
  Ref<SceneObject> rootHideKey;
  Ref<CustomButton> findBtn;
  Ref<CustomButton> playBtn;
  Ref<CustomButton> closeBtn;
  Ref<Image> spaLocationIcon;
  Ref<SceneObject> rewardArea;
  Ref<SceneObject> rewardAreaRootHideKey;
  Ref<Text> txtTitle;
  Ref<Text> txtSpaLocationTitle;
  Ref<Text> txtRewards;
  Ref<Text> txtRewardsRootHideKey;
  Ref<Text> txtRequirements;
  Ref<Text> keyAmount;
  Ref<FontMaterial> rewardFontMaterial;  // For the gifts' amounts.
  FIELDS(rootShowKey, rootHideKey, findBtn, playBtn, closeBtn, spaLocationIcon, rewardArea, rewardAreaRootHideKey,
         txtTitle, txtSpaLocationTitle, txtRewards, txtRewardsRootHideKey, txtRequirements, keyAmount,
         rewardFontMaterial)
};
