// Tells the player that a gift from the team has been added to their balances.
#pragma once

#include "ui/hub/ui_popup.h"

class CustomButton;
class Text;

class CompensationPopup : public UIPopup {
 public:
  void Setup();

 private:
  void OnCreated() override;
  void OnBtnCloseClicked();

  Ref<CustomButton> btnClose;
  Ref<Text> txtTitle, txtDesc;
  FIELDS(btnClose, txtTitle, txtDesc)
};
