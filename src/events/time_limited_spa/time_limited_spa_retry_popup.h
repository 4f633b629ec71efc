// The last chance to retry a lost level of the event spa for gems.
#pragma once

#include "ui/hub/ui_popup.h"

class TimeLimitedSpaRetryPopup : public UIPopup {
 public:
  void Setup() { NOT_BUILT(); }
};
