// Scales its object down while it is larger than its parent, so that a tall window still fits a low screen. With a
// maxScale above 1 it also grows into a roomy parent, up to that scale, so that a few cards do not sit small on a tall
// screen. With a minScale it never goes below that scale: a row or a column then flows into further runs beside the
// first, so that however many it holds, what they say stays readable.
#pragma once

#include "engine/scene/component.h"

class ShrinkToFit : public Component {
 public:
  float maxScale = 1;
  float minScale = 0;
  FIELDS(maxScale, minScale)

 protected:
  void OnLateUpdate() override;
};
