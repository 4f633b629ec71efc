// A mark at a fraction of a bar's width.
#pragma once

#include "engine/scene/component.h"

class SimpleDividerView : public Component {
 public:
  void SetUp(float percentage, float maxWidth);

 private:
  Ref<SceneObject> dividerPosition;
  FIELDS(dividerPosition)
};
