/*
 * Stores the screen's size and tells listeners of changes.
 */
#include "engine/graphics/screen.h"

#include "engine/core/frame.h"

static const ResetHook kForgetListeners([] { Screen::resized.Clear(); });

void Screen::Resize(int width, int height) {
  // Refusing zero keeps Aspect from dividing by it.
  if (width <= 0 || height <= 0 || (width == width_ && height == height_)) return;
  width_ = width;
  height_ = height;
  resized();
}
