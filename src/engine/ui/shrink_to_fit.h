// Scales its object down while it is larger than its parent, so that a tall window still fits a low screen. With a
// maxScale above 1 it also grows into a roomy parent, up to that scale, so that a few cards do not sit small on a tall
// screen.
#pragma once

#include "engine/scene/component.h"

class ShrinkToFit : public Component {
 public:
  float maxScale = 1;
  FIELDS(maxScale)

 protected:
  void OnLateUpdate() override;
};
