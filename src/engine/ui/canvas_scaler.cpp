#include "engine/ui/canvas_scaler.h"

#include "engine/core/class_registry.h"

REGISTER_CLASS(CanvasScaler, Component);

float CanvasScaler::ScaleFor(Vec2 screenSize) const {
  if (scaleMode == ScaleMode::ConstantPixelSize) return scaleFactor;
  const Vec2 ratio = screenSize / referenceResolution;
  if (scaleMode == ScaleMode::FitReference) return std::min(ratio.x, ratio.y);
  // Blended in powers of two, so that a screen twice as wide and half as high keeps the scale at an even match.
  const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
  return std::exp2(std::lerp(std::log2(ratio.x), std::log2(ratio.y), match));
}
