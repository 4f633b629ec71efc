// The room screen of home decoration.
#pragma once

#include "ui/hub/ui_view.h"

class HomeDecorRoomView : public UIView {
 public:
  void OnHideUi(bool hideUi) { NOT_BUILT(); }
};
