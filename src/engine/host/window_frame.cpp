#include "engine/host/window_frame.h"

#include <algorithm>

#include "engine/host/window_limits.h"

// Never less than the least window by more than the frame: a desktop smaller than the least window itself keeps
// the game as it is laid out, and shows what it can.
LeastWindow LeastInFrame(const DesktopRect& desktop, const FrameSides& frame) {
  const auto least = [](int side, int frameSides, int room) {
    return std::max(side - frameSides, std::min(side, room));
  };
  return {least(WindowLimits::kLeastWidth, frame.left + frame.right, desktop.w - frame.left - frame.right),
          least(WindowLimits::kLeastHeight, frame.top + frame.bottom, desktop.h - frame.top - frame.bottom)};
}

DesktopRect FitFrameOnDesktop(const DesktopRect& window, const DesktopRect& desktop, const FrameSides& frame) {
  const LeastWindow least = LeastInFrame(desktop, frame);
  const int w = std::max(std::min(window.w, desktop.w - frame.left - frame.right), least.w);
  const int h = std::max(std::min(window.h, desktop.h - frame.top - frame.bottom), least.h);
  const int x =
      std::max(desktop.x + frame.left, desktop.x + (desktop.w - frame.left - frame.right - w) / 2 + frame.left);
  const int y = std::max(desktop.y + frame.top, desktop.y + (desktop.h - frame.top - frame.bottom - h) / 2 + frame.top);
  return {x, y, w, h};
}
