// The shop.
#pragma once

#include "ui/hub/ui_popup.h"

class ShopWindow : public UIPopup {
 public:
  void ShowAlert(Vec3 position, const std::string& text) { NOT_BUILT(); }
};
