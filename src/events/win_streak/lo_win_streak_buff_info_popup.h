// How the win-streak buff works, in three pictures: play the next level, fill the bar, enjoy faster stations.
#pragma once

#include "ui/hub/ui_popup.h"

class CustomButton;
class Image;
class Text;

class LOWinStreakBuffInfoPopup : public UIPopup {
 public:
  void Setup();
  void OnButtonClosePressed();

 private:
  Ref<Text> textTitle, textStep1, textStep2, textStep3, textTapToContinue;
  Ref<Image> imgStep1;
  OptionalRef<Image> imgStep3;
  Ref<CustomButton> buttonClose;
  FIELDS(textTitle, textStep1, textStep2, textStep3, textTapToContinue, imgStep1, imgStep3, buttonClose)
};
