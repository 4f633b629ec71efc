// Asks whether the player really takes this milestone's prize, which ends the win streak; no goes back to the choice.
#pragma once

#include "ui/hub/ui_popup.h"

class CustomButton;
class Image;
class Text;

class LOWinStreakConfirmationPopup : public UIPopup {
 public:
  void Setup();
  void OnButtonYesPressed();
  void OnButtonNoPressed();

 private:
  Ref<Text> textTitle, textDesc, textYesButton, textNoButton;
  OptionalRef<Image> imageReward;
  Ref<CustomButton> buttonYes, buttonNo;
  FIELDS(textTitle, textDesc, textYesButton, textNoButton, imageReward, buttonYes, buttonNo)
};
