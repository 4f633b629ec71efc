// Chooses the scale of the root canvas on its object.
#pragma once

#include "engine/scene/component.h"

// FitReference shows at least the reference resolution, and more along one axis. MatchWidthOrHeight follows the width
// (0), the height (1) or a blend of the two (0.5 weighs them alike), and may cut off some of the reference.
ENUM(ScaleMode, FitReference, ConstantPixelSize, MatchWidthOrHeight);

class CanvasScaler final : public Component {
 public:
  ScaleMode scaleMode = ScaleMode::FitReference;
  Vec2 referenceResolution{2436, 1125};
  float scaleFactor = 1;         // For ConstantPixelSize.
  float matchWidthOrHeight = 0;  // For MatchWidthOrHeight.
  float referencePixelsPerUnit = 100;

  float ScaleFor(Vec2 screenSize) const;

  FIELDS(scaleMode, referenceResolution, scaleFactor, matchWidthOrHeight, referencePixelsPerUnit)
};
