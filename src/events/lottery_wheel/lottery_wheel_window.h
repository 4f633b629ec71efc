// The lottery wheel and its spin buttons.
#pragma once

#include "ui/hub/ui_popup.h"

class LotteryWheelWindow : public UIPopup {
 public:
  void OnHideUi(bool hide) { NOT_BUILT(); }
  void Close() { NOT_BUILT(); }
};
