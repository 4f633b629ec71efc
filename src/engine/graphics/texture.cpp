/*
 * Queues bitmaps in pending_ in the order they are written, each with its position, until Teardown
 * drops them with the resource.
 */
#include "engine/graphics/texture.h"

#include "engine/core/class_registry.h"

REGISTER_CLASS(Texture, Asset);
REGISTER_CLASS(RenderTexture, Texture);

// The delegated constructor reads the width and height before the bitmap is moved away.
Texture::Texture(Bitmap bitmap) : Texture(bitmap.width, bitmap.height) { Write(0, 0, std::move(bitmap)); }

// Green and alpha stay put: 0xAA112233 becomes 0xAA332211, and a second swap restores it.
uint32_t SwapRedAndBlue(uint32_t pixel) { return (pixel & 0xFF00FF00) | (pixel >> 16 & 0xFF) | (pixel & 0xFF) << 16; }

void SwapRedAndBlue(Bitmap& bitmap) {
  for (uint32_t& pixel : bitmap.pixels) pixel = SwapRedAndBlue(pixel);
}

void Texture::Write(int x, int y, Bitmap bitmap) { pending_.push_back({x, y, std::move(bitmap)}); }

void Texture::WriteInDeviceOrder(int x, int y, Bitmap bitmap) { pending_.push_back({x, y, std::move(bitmap), true}); }

bool RenderTexture::SupportsFormat(RenderTextureFormat format) {
  switch (format) {
    case RenderTextureFormat::Default:
    case RenderTextureFormat::RGB565:
    case RenderTextureFormat::ARGB4444: return true;
  }
  return false;
}

void Texture::Teardown() {
  pending_.clear();
  resource_.reset();
}
