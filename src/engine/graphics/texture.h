// Pictures that can be drawn. Making and filling one needs no GL: it reaches the device when it is first drawn.
#pragma once

#include "engine/content/asset.h"
#include "engine/core/math.h"
#include "engine/graphics/bitmap.h"
#include "engine/graphics/device_resource.h"

class Texture : public Asset {
 public:
  // Its pixels are undefined until written.
  Texture(int width, int height) : width_(width), height_(height) {}
  explicit Texture(Bitmap bitmap);

  int Width() const { return width_; }
  int Height() const { return height_; }
  Vec2 Size() const { return {width_, height_}; }
  // Counts from the top left corner, like a bitmap.
  void Write(int x, int y, Bitmap bitmap);

 private:
  friend class Device;
  struct Patch {
    int x, y;
    Bitmap bitmap;
  };

  void Teardown() override;

  int width_, height_;
  std::vector<Patch> pending_;
  std::unique_ptr<DeviceResource> resource_;
};

// What a camera draws into when it does not draw on the screen.
class RenderTexture : public Texture {
 public:
  RenderTexture(int width, int height) : Texture(width, height) {}

  // The version of a held picture last drawn into it, and whether it was multisampled then.
  std::optional<std::pair<uint64_t, bool>> held;
};

// A part of a texture. uv.min belongs to the picture's bottom left corner and uv.max to its top right one.
struct TextureRegion {
  // False once the atlas has dropped the picture, which must then be added again.
  explicit operator bool() const { return static_cast<bool>(texture); }
  // The coordinates of a point given as fractions of the picture, from its bottom left corner.
  Vec2 UvAt(Vec2 fraction) const { return uv.min + uv.Size() * fraction; }

  Ref<Texture> texture;
  Rect uv{{0, 1}, {1, 0}};
};
