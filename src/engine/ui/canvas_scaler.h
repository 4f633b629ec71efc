// Chooses the scale of the root canvas on its object.
#pragma once

#include "engine/scene/component.h"

// FitReference shows at least the reference resolution, and more along one axis.
ENUM(ScaleMode, FitReference, ConstantPixelSize);

class CanvasScaler final : public Component {
 public:
  ScaleMode scaleMode = ScaleMode::FitReference;
  Vec2 referenceResolution{2436, 1125};
  float scaleFactor = 1;  // For ConstantPixelSize.
  float referencePixelsPerUnit = 100;

  float ScaleFor(Vec2 screenSize) const;

  FIELDS(scaleMode, referenceResolution, scaleFactor, referencePixelsPerUnit)
};
