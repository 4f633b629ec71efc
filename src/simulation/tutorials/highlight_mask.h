// The dark fill of a tutorial overlay: drawn everywhere but in the cut-outs, and letting the pointer through them.
#pragma once

#include "engine/ui/image.h"

class TutorialHighlightUI;

class HighlightMask : public Image {
 public:
  bool IsRaycastLocationValid(Vec2 localPoint) const override;
};
