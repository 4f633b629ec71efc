// Shows the next map and the keys that it needs.
#pragma once

#include "ui/hub/ui_popup.h"

class PreViewNewMapWindow : public UIPopup {
 public:
  struct ViewData {
    int MapId = 0;
    int CurrentKey = 0;
    int MaxKey = 0;
  };

  void SetUp(ViewData viewData) { NOT_BUILT(); }
};
