// The spa pass: its free and premium reward tracks and the time left.
#pragma once

#include "ui/hub/ui_popup.h"

class SpaPassWindow : public UIPopup {
 public:
  void OnSpaPassUpdated() { NOT_BUILT(); }
  void OnEventBundlePurchase() { NOT_BUILT(); }
};
