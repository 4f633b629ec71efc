#include "engine/graphics/texture.h"

#include "engine/core/class_registry.h"

REGISTER_CLASS(Texture, Asset);
REGISTER_CLASS(RenderTexture, Texture);

Texture::Texture(Bitmap bitmap) : Texture(bitmap.width, bitmap.height) { Write(0, 0, std::move(bitmap)); }

void Texture::Write(int x, int y, Bitmap bitmap) { pending_.push_back({x, y, std::move(bitmap)}); }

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
