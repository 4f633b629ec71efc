// How the spa rush works, in three steps: play levels, serve customers, claim each milestone.
#pragma once

#include "ui/hub/ui_popup.h"

class CustomButton;
class Image;
class Text;

class LOSpaRushInfoPopup : public UIPopup {
 public:
  void Setup();
  void OnButtonClosePressed();

 private:
  Ref<Text> textTitle, textStep1, textStep2, textStep3, textTapToContinue;
  Ref<Image> imgStep1;
  Ref<CustomButton> buttonClose;
  FIELDS(textTitle, textStep1, textStep2, textStep3, textTapToContinue, imgStep1, buttonClose)
};
