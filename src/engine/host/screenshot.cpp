#include "engine/host/screenshot.h"

#include "engine/host/gl_surface.h"

// Pictures are painted into a texture, so the window's own size does not matter.
static GlSurface& Offscreen() {
  static GlSurface surface(GlSurface::Kind::Offscreen, 1, 1);
  return surface;
}

// A still picture may take its time, so it is always multisampled.
Bitmap TakeScreenshot() {
  Device& device = Offscreen().GetDevice();
  const bool whenLive = std::exchange(device.multisampled, true);
  Bitmap picture = device.Read(Offscreen().Paint());
  device.multisampled = whenLive;
  return picture;
}

void SaveScreenshot(const std::filesystem::path& png) {
  if (!TakeScreenshot().SavePng(png)) throw std::runtime_error(fmt::format("cannot write {}", png.string()));
}

int DrawOffscreen() {
  Device& device = Offscreen().GetDevice();
  device.TakeDrawCallCount();
  Offscreen().Paint();
  Device::Finish();
  return device.TakeDrawCallCount();
}
