// Ends the game after its account has gone. Quitting is the only way out.
#pragma once

#include "ui/hub/ui_popup.h"

class CustomButton;
class Text;

ENUM(ForceQuitPopupState, DeleteAccount, DisconnectAccount, MultipleSession);

class ForceQuitPopup : public UIPopup {
 public:
  void Setup(ForceQuitPopupState state);

 private:
  void OnCreated() override;
  void OnBtnConfirmClicked();

  Ref<CustomButton> btnConfirm;
  Ref<Text> txtTitle, txtDesc;
  FIELDS(btnConfirm, txtTitle, txtDesc)
};
