// How the win streak works, in three pictures: play the next level, win in a row, claim a prize or play on.
#pragma once

#include "ui/hub/ui_popup.h"

class CustomButton;
class Image;
class Text;

class LOWinStreakInfoPopup : public UIPopup {
 public:
  void Setup();
  void OnButtonClosePressed();

 private:
  Ref<Text> textTitle, textStep1, textStep2, textStep3, textTapToContinue;
  OptionalRef<Image> imgCharacter;
  Ref<Image> imgStep1;
  Ref<CustomButton> buttonClose;
  FIELDS(textTitle, textStep1, textStep2, textStep3, textTapToContinue, imgCharacter, imgStep1, buttonClose)
};
