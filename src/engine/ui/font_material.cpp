/*
 * Copies a material's look onto a text, except the face colour's alpha: the text keeps its own, so
 * its fading survives.
 */
#include "engine/ui/font_material.h"

#include "engine/core/class_registry.h"
#include "engine/ui/text.h"

REGISTER_CLASS(FontMaterial, Asset);

void FontMaterial::ApplyTo(Text& text) const {
  text.color = faceColor.WithAlpha(text.color.a);
  text.gradientTop = gradientTop;
  text.gradientBottom = gradientBottom;
  text.outlineColor = outlineColor;
  text.outlineWidth = outlineWidth;
  text.shadowColor = shadowColor;
}
