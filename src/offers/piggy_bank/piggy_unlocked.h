// Announces that the piggy bank has opened, with a way to it. No flow opens it yet.
#pragma once

#include "ui/hub/ui_popup.h"

class CustomButton;

class PiggyUnlocked : public UIPopup {
 private:
  void OnCreated() override;
  void GoToPiggy();
  void Close();

  Ref<CustomButton> goToPiggyButton, skipButton;
  FIELDS(goToPiggyButton, skipButton)
};
