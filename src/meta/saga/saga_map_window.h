// The saga map.
#pragma once

#include "ui/hub/ui_view.h"

class SagaMapWindow : public UIView {
 public:
  void ResetMap() { NOT_BUILT(); }
  OptionalRef<class SagaMapScroller> mapScroller;
};
