// How the dollar dash works, in three steps: win levels, collect cash, claim rewards.
#pragma once

#include "ui/hub/ui_popup.h"

class CustomButton;
class Image;
class Text;

class DollarDashInfoPopup : public UIPopup {
 public:
  void Setup();
  Task<bool> Show() override;
  void OnCloseButton();

 private:
  Ref<CustomButton> closeButton;
  Ref<Text> titleText, step1Text, step2Text, step3Text, tapToContinueText;
  Ref<Image> imageCash, imageLevel;
  FIELDS(closeButton, titleText, step1Text, step2Text, step3Text, tapToContinueText, imageCash, imageLevel)
};
