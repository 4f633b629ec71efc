// The surface that the game is shown on. Screen points are pixels from the bottom left corner.
#pragma once

#include "engine/core/math.h"
#include "engine/core/signal.h"

class Screen {
 public:
  static constexpr int kDefaultWidth = 1218, kDefaultHeight = 562;

  static int Width() { return width_; }
  static int Height() { return height_; }
  static Vec2 Size() { return {width_, height_}; }
  static float Aspect() { return static_cast<float>(width_) / height_; }
  // The part that no cut-out covers, which in a window is all of it.
  static Rect SafeArea() { return {Vec2(0), Size()}; }
  static float Dpi() { return dpi_; }

  // For the host, the driver and tests. The size outlasts a shutdown, as the window does.
  static void Resize(int width, int height);
  static void SetDpi(float dpi) { dpi_ = dpi; }

  static inline Signal<> resized;

 private:
  static inline int width_ = kDefaultWidth, height_ = kDefaultHeight;
  static inline float dpi_ = 96;
};
