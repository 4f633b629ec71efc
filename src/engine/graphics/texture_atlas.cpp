#include "engine/graphics/texture_atlas.h"

#include "engine/core/frame.h"
#include "engine/graphics/device.h"
#include "engine/graphics/screen.h"

namespace {

constexpr int kPageSize = 2048;
// A picture as wide as a page, less its margin, and up to half a page high shares a page, so that a window's backdrop
// or glow a screen across goes into a page made ahead of it, rather than into a texture of its own made in the
// window's first frame.
constexpr int kWidestShared = kPageSize - 2, kHighestShared = kPageSize / 2;
// A page is made for a larger picture only when one is in reserve: making one in the frame takes longer than a texture
// of the picture's own.
constexpr int kLargestPageMaker = 640 * 640;
constexpr int kShelfStep = 8;
// The budget grows with the screen, so that what one frame shows always fits in it.
constexpr int64_t kLeastBudget = 4 * kPageSize * kPageSize;
constexpr int64_t kScreensInBudget = 10;

struct Shelf {
  Ref<Texture> page;
  int y, height, used = 0;
};

struct Atlas {
  std::vector<Ref<Texture>> textures;
  std::vector<Shelf> shelves;
  Ref<Texture> openPage;
  int openPageUsed = 0;
  int64_t pixels = 0;
  Ref<Texture> sparePage;  // Empty, and counted in the budget only once in use.
} atlas;

// The spare page holds nothing, so the budget keeps it; a new game starts with none.
void DropAll(bool keepSpare) {
  Ref<Texture> spare = std::move(atlas.sparePage);
  for (const auto& texture : std::exchange(atlas, {}).textures) DestroyNow(texture.Get());
  if (keepSpare) {
    atlas.sparePage = std::move(spare);
  } else if (spare) {
    DestroyNow(spare.Get());
  }
}

const ResetHook kReset([] { DropAll(false); });

Ref<Texture> Track(Ref<Texture> texture) {
  atlas.pixels += texture->Width() * texture->Height();
  return atlas.textures.emplace_back(std::move(texture));
}

// Repeats the outermost pixels once more, so that filtering never reads a neighbour, in the device's order of channels.
Bitmap WithMargin(const Bitmap& picture) {
  Bitmap padded(picture.width + 2, picture.height + 2);
  for (int y = 0; y < padded.height; ++y) {
    const uint32_t* row = &picture.pixels[std::clamp(y - 1, 0, picture.height - 1) * picture.width];
    uint32_t* const into = &padded.At(0, y);
    std::transform(row, row + picture.width, into + 1, [](uint32_t pixel) { return SwapRedAndBlue(pixel); });
    into[0] = into[1];
    into[padded.width - 1] = into[picture.width];
  }
  return padded;
}

Ref<Texture> TextureOf(Bitmap inDeviceOrder) {
  const Ref<Texture> texture = New<Texture>(inDeviceOrder.width, inDeviceOrder.height);
  texture->WriteInDeviceOrder(0, 0, std::move(inDeviceOrder));
  return texture;
}

// None when the picture would need a new page that may not be made.
Shelf* ShelfFor(int width, int height, bool mayMakePage) {
  height = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
  for (Shelf& shelf : atlas.shelves) {
    const bool snug = shelf.height >= height && shelf.height <= height + height / 3;
    if (snug && shelf.used + width <= kPageSize) return &shelf;
  }
  if (!atlas.openPage || atlas.openPageUsed + height > kPageSize) {
    if (!atlas.sparePage && !mayMakePage) return nullptr;
    atlas.openPage = Track(atlas.sparePage ? std::exchange(atlas.sparePage, {}) : New<Texture>(kPageSize, kPageSize));
    atlas.openPageUsed = 0;
  }
  atlas.shelves.push_back({atlas.openPage, atlas.openPageUsed, height});
  atlas.openPageUsed += height;
  return &atlas.shelves.back();
}

}  // namespace

TextureAtlas::Piece TextureAtlas::Cut(Bitmap picture) {
  if (picture.pixels.empty()) picture = Bitmap(1, 1);
  if (picture.width > kWidestShared || picture.height > kHighestShared) {
    SwapRedAndBlue(picture);
    return {std::move(picture)};
  }
  return {WithMargin(picture), true};
}

TextureRegion TextureAtlas::Add(Piece piece) {
  if (!piece.shares) return {Track(TextureOf(std::move(piece.bitmap)))};

  Bitmap& padded = piece.bitmap;
  const int width = padded.width - 2, height = padded.height - 2;
  Shelf* shelf = ShelfFor(padded.width, padded.height, width * height <= kLargestPageMaker);
  if (!shelf) {
    // Within its margin, on a texture of its own.
    const Vec2 size(padded.width, padded.height);
    const Ref<Texture> own = Track(TextureOf(std::move(padded)));
    return {own, {Vec2(1, 1 + height) / size, Vec2(1 + width, 1) / size}};
  }
  const int x = std::exchange(shelf->used, shelf->used + padded.width);
  shelf->page->WriteInDeviceOrder(x, shelf->y, std::move(padded));

  const Vec2 bottomLeft(x + 1, shelf->y + 1 + height), topRight(x + 1 + width, shelf->y + 1);
  return {shelf->page, {bottomLeft / Vec2(kPageSize), topRight / Vec2(kPageSize)}};
}

void TextureAtlas::Trim() {
  if (atlas.pixels > std::max(kLeastBudget, kScreensInBudget * Screen::Width() * Screen::Height())) DropAll(true);
}

bool TextureAtlas::PrepareSparePage() {
  if (atlas.sparePage || !Device::Exists()) return false;
  atlas.sparePage = New<Texture>(kPageSize, kPageSize);
  Device::Prepare(*atlas.sparePage);
  return true;
}
