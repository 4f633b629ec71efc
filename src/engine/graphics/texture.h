// Pictures that can be drawn. Making and filling one needs no GL: it reaches the device when it is first drawn.
#pragma once

#include "engine/content/asset.h"
#include "engine/core/math.h"
#include "engine/graphics/bitmap.h"
#include "engine/graphics/device_resource.h"

// Between Cairo's order of channels and the device's: red and blue change places.
uint32_t SwapRedAndBlue(uint32_t pixel);
void SwapRedAndBlue(Bitmap& bitmap);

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
  // The same for a bitmap already in the device's order of channels, as a worker can put it: its upload is then a
  // plain copy, and the frame that makes it need not pass over every pixel.
  void WriteInDeviceOrder(int x, int y, Bitmap bitmap);

 private:
  friend class Device;
  struct Patch {
    int x, y;
    Bitmap bitmap;
    bool inDeviceOrder = false;
  };

  void Teardown() override;

  int width_, height_;
  std::vector<Patch> pending_;
  std::unique_ptr<DeviceResource> resource_;
};

// How many bits a render texture keeps of each colour: a full-screen picture in 16 bits takes half the memory and the
// bandwidth of one in 32.
ENUM(RenderTextureFormat, Default, RGB565, ARGB4444);
// What a render texture keeps beside its colours so that solids hide what stands behind them; only the first has a
// stencil, which masks need.
ENUM(DepthStencilFormat, D24_UNorm_S8_UInt, D16_UNorm);

// What a camera draws into when it does not draw on the screen.
class RenderTexture : public Texture {
 public:
  RenderTexture(int width, int height, RenderTextureFormat format = RenderTextureFormat::Default)
      : Texture(width, height), format_(format) {}

  // OpenGL ES 3 can draw into every one of them.
  static bool SupportsFormat(RenderTextureFormat format);
  RenderTextureFormat Format() const { return format_; }

  // Takes effect when it is first drawn into.
  DepthStencilFormat depthStencilFormat = DepthStencilFormat::D24_UNorm_S8_UInt;

  // The version of a held picture last drawn into it, and whether it was multisampled then.
  std::optional<std::pair<uint64_t, bool>> held;

 private:
  RenderTextureFormat format_;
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
