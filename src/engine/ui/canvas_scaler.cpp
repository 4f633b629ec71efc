#include "engine/ui/canvas_scaler.h"

#include "engine/core/not_built.h"

float CanvasScaler::ScaleFor(Vec2 screenSize) const {
  NOT_BUILT();
  return {};
}
