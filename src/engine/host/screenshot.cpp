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
  std::error_code ignored;  // A folder that cannot be made shows as the failure to write below.
  if (png.has_parent_path()) std::filesystem::create_directories(png.parent_path(), ignored);
  if (!TakeScreenshot().SavePng(png)) throw std::runtime_error(fmt::format("cannot write {}", png.string()));
}

int DrawOffscreen() {
  Device& device = Offscreen().GetDevice();
  device.TakeDrawCallCount();
  Offscreen().Paint();
  Device::Finish();
  return device.TakeDrawCallCount();
}

int TakeOffscreenStatesFirstMet() { return Offscreen().GetDevice().TakeStatesFirstMet(); }

void ForgetOffscreenStatesMet() { Offscreen().GetDevice().ForgetStatesMet(); }
