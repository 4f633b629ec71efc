// Tells a player who has finished the last map that more is coming.
#pragma once

#include "ui/hub/ui_popup.h"

class Button;
class Text;

class EndLevelPopup : public UIPopup {
 public:
  void Setup();

 private:
  void OnCreated() override;
  void OnButtonClosePressed();

  Ref<Text> textTitle, textDesc, textButton;
  Ref<Button> buttonClose, buttonConfirm;
  FIELDS(textTitle, textDesc, textButton, buttonClose, buttonConfirm)
};
