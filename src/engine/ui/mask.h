// Components that hide part of what is below them.
#pragma once

#include "engine/scene/component.h"

// Shows, and lets the pointer reach, only what lies in its object's rectangle.
class RectMask final : public Component {};

// Shows only what lies on a shape or, inverted, only what lies off it.
class Mask final : public Component {
 public:
  // The graphics on and below this object are the shape, whatever their opacity, and the mask's own graphic is masked
  // like its children. When empty, the mask's own graphic is the shape.
  OptionalRef<SceneObject> shape;
  bool inverted = false;
  bool showGraphic = true;

  FIELDS(shape, inverted, showGraphic)
};
