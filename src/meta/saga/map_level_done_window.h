// Says that a level is finished, and offers to find one that is not.
#pragma once

#include "ui/hub/ui_popup.h"

class MapLevelDoneWindow : public UIPopup {
 public:
  void Setup() { NOT_BUILT(); }
};
