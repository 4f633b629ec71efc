// Scrolls the saga map.
#pragma once

#include "engine/scene/component.h"

class SagaMapScroller : public Component {
 public:
  bool Freeze = false;
};
