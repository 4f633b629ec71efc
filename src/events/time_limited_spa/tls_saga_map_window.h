// The map of the time-limited spa.
#pragma once

#include "ui/hub/ui_view.h"

class TLSSagaMapWindow : public UIView {
 public:
  void ResetMap() { NOT_BUILT(); }
  bool zoomToCurrentLevel = false;
};
