// Introduces the lottery wheel and opens it. Only the developer menu reaches it: the lobby never surfaces it.
#pragma once

#include "ui/hub/ui_popup.h"

class CustomButton;

class LotteryWheelWelcome : public UIPopup {
 private:
  void OnCreated() override;

  Ref<CustomButton> openBtn, closeBtn;
  FIELDS(openBtn, closeBtn)
};
