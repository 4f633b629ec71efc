// The look of a label's letters apart from their words and size: the face's colour and gradient, the outline and the
// shadow. One is shared by every label that should read alike, and given to each by code or by its template.
#pragma once

#include "engine/content/asset.h"
#include "engine/core/math.h"

class Text;

class FontMaterial : public Asset {
 public:
  Color faceColor;
  Color gradientTop, gradientBottom;
  Color outlineColor{0, 0, 0, 0};
  float outlineWidth = 0.09f;  // In font sizes.
  Color shadowColor{0, 0, 0, 0};
  FIELDS(faceColor, gradientTop, gradientBottom, outlineColor, outlineWidth, shadowColor)

  // The label keeps its own opacity, which fades follow.
  void ApplyTo(Text& text) const;
};
