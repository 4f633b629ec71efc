// Asks for a star rating.
#pragma once

#include "ui/hub/ui_popup.h"

class RateUsWindow : public UIPopup {
 public:
  void Setup() { NOT_BUILT(); }
};
