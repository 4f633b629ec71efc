#include "engine/ui/canvas_scaler.h"

#include "engine/core/class_registry.h"

REGISTER_CLASS(CanvasScaler, Component);

float CanvasScaler::ScaleFor(Vec2 screenSize) const {
  if (scaleMode == ScaleMode::ConstantPixelSize) return scaleFactor;
  const Vec2 ratio = screenSize / referenceResolution;
  return std::min(ratio.x, ratio.y);
}
