// How the piggy bank works, in three pictures: play levels, watch it fill, break it for its gems.
#pragma once

#include "ui/hub/ui_popup.h"

class CustomButton;
class Image;
class Text;

class PiggyBankInfoPopup : public UIPopup {
 public:
  void Setup();
  void OnButtonClosePressed();

 private:
  Ref<Text> textTitle;
  Ref<Text> textStep1;
  Ref<Text> textStep2;
  Ref<Text> textStep3;
  Ref<Text> textTapToContinue;
  Ref<Image> imgStep1;
  Ref<CustomButton> buttonClose;
  FIELDS(textTitle, textStep1, textStep2, textStep3, textTapToContinue, imgStep1, buttonClose)
};
