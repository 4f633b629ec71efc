/*
 * Turns an image's sprite, aspect and fill into draw list calls, and works out where the visible
 * part of its sprite lands. A sprite with borders goes out nine-sliced unless the fill is radial;
 * any other picture is scaled about the middle of the rectangle, cut to it, and drawn as a quad or
 * a fan. DrawnRect repeats this placing without the fill, so a change to how Paint places the
 * picture belongs in both.
 */
#include "engine/ui/image.h"

#include "engine/core/class_registry.h"
#include "engine/graphics/draw_list.h"
#include "engine/ui/layout_group.h"

REGISTER_CLASS(Image, Graphic);

namespace {

constexpr Rect kWhole{{0, 0}, {1, 1}};

Rect Part(const Rect& rect, const Rect& fractions) {
  return {rect.min + rect.Size() * fractions.min, rect.min + rect.Size() * fractions.max};
}

Rect Around(Vec2 center, Vec2 size) { return {center - size / 2.0f, center + size / 2.0f}; }

// A reversed fill starts from the far side: 0.25 gives 0.75 to 1 instead of 0 to 0.25. None and
// Radial get the whole square.
Rect BarFractions(FillMethod method, float amount, bool reversed) {
  Rect part = kWhole;
  if (method != FillMethod::Horizontal && method != FillMethod::Vertical) return part;
  const int axis = method == FillMethod::Vertical;
  (reversed ? part.min[axis] : part.max[axis]) = reversed ? 1 - amount : amount;
  return part;
}

// A fan from the centre, with a point at every corner and at the middle of every side that it sweeps past.
void PaintSector(DrawList& list, const Rect& rect, const TextureRegion& region, Color color, float turns) {
  constexpr int kSteps = 8;
  const auto vertexAt = [&](Vec2 fraction) {
    return DrawVertex{Vec3(rect.min + rect.Size() * fraction, 0), region.UvAt(fraction), color};
  };
  std::vector<DrawVertex> vertices{vertexAt(Vec2(0.5f))};
  std::vector<int> indices;
  // An amount of 0.3 gives ceil(2.4) = 3, so the steps sweep 0, 0.125, 0.25 and, held by the min,
  // 0.3.
  for (int step = 0; step <= CeilToInt(std::abs(turns) * kSteps); ++step) {
    const float swept = std::min(static_cast<float>(step) / kSteps, std::abs(turns));
    const float angle = std::copysign(swept, turns) * glm::two_pi<float>();
    const Vec2 direction(std::sin(angle), std::cos(angle));
    // Dividing by the larger component pushes the point out to the square's edge: (0.71, 0.71)
    // becomes (1, 1), a corner.
    vertices.push_back(vertexAt(0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y))));
    // Vertex 0 is the centre, so this step's rim point is vertex step + 1.
    if (step > 0) indices.insert(indices.end(), {0, step, step + 1});
  }
  list.AddTriangles(region.texture, vertices, indices);
}

}  // namespace

void Image::SetNativeSize() {
  if (sprite) Owner()->SetSize(sprite->Size());
}

Rect Image::DrawnRect() const {
  const Rect rect = Owner()->LocalRect();
  if (!sprite) return rect;
  const Vec4 margins = sprite->ClearMargins();
  const Vec2 low(margins), high(margins.z, margins.w), size = sprite->Size();
  if (sprite->HasBorder() && fillMethod != FillMethod::Radial) {
    const Vec2 borderLow(sprite->Border()), borderHigh(sprite->Border().z, sprite->Border().w);
    const float scale = DrawList::SlicedBorderScale(*sprite, rect.Size(), borderScale);
    const Vec2 middle = size - borderLow - borderHigh;
    const Vec2 stretched = (rect.Size() - (borderLow + borderHigh) * scale) / glm::max(middle, Vec2(1e-6f));
    // The part of a margin within the border scales with the border, and the rest stretches:
    // margin 12, border 8, scale 1 and stretch 2 give 8 + 8 = 16.
    const auto drawnFrom = [&](Vec2 margin, Vec2 border) {
      return glm::min(margin, border) * scale + glm::max(margin - border, Vec2(0)) * stretched;
    };
    return {rect.min + drawnFrom(low, borderLow), rect.max - drawnFrom(high, borderHigh)};
  }
  // As it is painted: at its aspect about the middle, and cut to the rectangle.
  const Vec2 ratio = rect.Size() / size;
  Vec2 drawn = rect.Size();
  if (aspect == ImageAspect::Keep) drawn = size * std::min(ratio.x, ratio.y);
  if (aspect == ImageAspect::Cover) drawn = size * std::max(ratio.x, ratio.y);
  const Rect picture = Around(rect.Center(), drawn);
  const Vec2 perUnit = drawn / size;
  return {glm::max(picture.min + low * perUnit, rect.min), glm::min(picture.max - high * perUnit, rect.max)};
}

void Image::OnCreated() {
  // Needs both sizes left open; an object with a layout group is sized by the group.
  if (Layout::Resolve(Fit::Auto, *Owner()) == Fit::Both && !GetComponent<LayoutGroup>()) SetNativeSize();
}

void Image::Paint(DrawList& list) {
  const float amount = fillMethod == FillMethod::None ? 1 : Clamp01(fillAmount);
  Rect rect = Owner()->LocalRect();
  if (amount <= 0 || rect.Width() <= 0 || rect.Height() <= 0) return;

  // A sliced bar is shortened instead of cut, and never to less than its own thickness, which keeps its ends round.
  if (sprite && sprite->HasBorder() && fillMethod != FillMethod::Radial) {
    // A 200 by 20 bar gives 0.1, so an amount of 0.03 still draws 20 long.
    const float thickness = std::min(rect.Width(), rect.Height()) / std::max(rect.Width(), rect.Height());
    const Rect bar = BarFractions(fillMethod, std::max(amount, thickness), fillReversed);
    return list.AddSlicedSprite(*sprite, Part(rect, bar), color, borderScale);
  }

  TextureRegion region;
  if (sprite) {
    const Vec2 ratio = rect.Size() / sprite->Size();
    Vec2 size = rect.Size();
    if (aspect == ImageAspect::Keep) size = sprite->Size() * std::min(ratio.x, ratio.y);
    if (aspect == ImageAspect::Cover) size = sprite->Size() * std::max(ratio.x, ratio.y);
    region = list.RegionFor(*sprite, size);
    rect = Around(rect.Center(), glm::min(size, rect.Size()));
    // Under Cover, a picture 200 wide in a rectangle 100 wide keeps fractions 0.25 to 0.75. The
    // rectangle must be cut first, as its new size sets these.
    region.uv = Part(region.uv, Around(Vec2(0.5f), rect.Size() / size));
  }
  if (fillMethod == FillMethod::Radial) return PaintSector(list, rect, region, color, fillReversed ? -amount : amount);
  const Rect filled = BarFractions(fillMethod, amount, fillReversed);
  // Cutting the texture by the same fractions as the quad uncovers the picture rather than
  // squeezing it.
  region.uv = Part(region.uv, filled);
  list.AddRect(Part(rect, filled), region, color);
}
