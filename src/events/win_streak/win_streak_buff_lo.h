// The win streak's buffs, beside the windows before and after a level.
#pragma once

#include "ui/hub/ui_view.h"

class WinStreakBuffLO : public UIView {
 public:
  void SetUpFinishScreen(bool levelPassed) { NOT_BUILT(); }
};
