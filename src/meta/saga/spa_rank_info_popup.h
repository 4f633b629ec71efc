// The spa rating in three pictures: win levels, rise in rank, meet more VIPs.
#pragma once

#include "ui/hub/ui_popup.h"

class CustomButton;
class Image;
class Text;

class SpaRankInfoPopup : public UIPopup {
 public:
  void Setup();
  void OnButtonClosePressed();

 protected:
  void OnCreated() override;

 private:
  Ref<Text> txtTitle;
  Ref<Text> txtDesc;
  Ref<Text> txtStep1;
  Ref<Text> txtStep2;
  Ref<Text> txtStep3;
  Ref<Text> txtTapToContinue;
  Ref<Image> imgStep1;
  Ref<CustomButton> buttonClose;
  FIELDS(txtTitle, txtDesc, txtStep1, txtStep2, txtStep3, txtTapToContinue, imgStep1, buttonClose)
};
