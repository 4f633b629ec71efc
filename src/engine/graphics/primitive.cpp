/*
 * Turns the fields of a template element into one Shape, and wraps it in a mesh when the template
 * loads. The registered element types differ only in the kind they pass on, except Quad, which can
 * also show its material's texture.
 */
#include "engine/graphics/primitive.h"

#include "engine/core/class_registry.h"
#include "engine/graphics/draw_list.h"

REGISTER_CLASS(Primitive, MeshRenderer);

namespace {

constexpr Color kShadowColor{0.29f, 0.16f, 0.27f, 0.34f};

template <Shape::Kind kKind>
struct PrimitiveOf : Primitive {
  PrimitiveOf() : Primitive(kKind) {}
};

// With a texture it is a picture, such as another camera's view.
struct Quad : PrimitiveOf<Shape::Kind::Quad> {
  void Draw(DrawList& list) override {
    const Ref<Material> shared = SharedMaterial();
    if (!shared || !shared->mainTexture) return Primitive::Draw(list);
    const Bounds bounds = LocalBounds();
    list.transform = Owner()->LocalToWorld();
    list.style.behindSolids = list.inWorld;
    list.AddRect({bounds.min, bounds.max}, {shared->mainTexture}, tint * Look().tint);
  }
};

using Box = PrimitiveOf<Shape::Kind::Box>;
using Cylinder = PrimitiveOf<Shape::Kind::Cylinder>;
using Cone = PrimitiveOf<Shape::Kind::Cone>;
using Capsule = PrimitiveOf<Shape::Kind::Capsule>;
using Sphere = PrimitiveOf<Shape::Kind::Sphere>;
using Dome = PrimitiveOf<Shape::Kind::Dome>;
using Torus = PrimitiveOf<Shape::Kind::Torus>;
using Lathe = PrimitiveOf<Shape::Kind::Lathe>;
using BlobShadow = PrimitiveOf<Shape::Kind::BlobShadow>;

REGISTER_CLASS(Box, Primitive);
REGISTER_CLASS(Cylinder, Primitive);
REGISTER_CLASS(Cone, Primitive);
REGISTER_CLASS(Capsule, Primitive);
REGISTER_CLASS(Sphere, Primitive);
REGISTER_CLASS(Dome, Primitive);
REGISTER_CLASS(Torus, Primitive);
REGISTER_CLASS(Lathe, Primitive);
REGISTER_CLASS(Quad, Primitive);
REGISTER_CLASS(BlobShadow, Primitive);

// Below 1 darkens; above it pales, reaching white at 2.
Color Shaded(Color color, float shade) {
  // A shade of 1.5 goes halfway to white and keeps the alpha.
  if (shade > 1) return Lerp(color, Color().WithAlpha(color.a), shade - 1);
  return color * Color{shade, shade, shade};
}

}  // namespace

void Primitive::OnTemplateLoaded() { mesh = New<Mesh>(std::vector{ToShape()}); }

Shape Primitive::ToShape() const {
  // A missing topColor falls back to this one, so a single colour gives no gradient.
  const Color bottom = color.value_or(kind_ == Shape::Kind::BlobShadow ? kShadowColor : Color());
  Shape shape{kind_, FullSize(), Shaded(bottom, shade), Shaded(topColor.value_or(bottom), shade)};
  shape.round = round;
  shape.corner = corner;
  shape.taper = taper;
  shape.wall = wall;
  shape.arc = arc;
  shape.glow = glow;
  shape.gloss = gloss;
  // SetProfile replaces the size and shifts the placement, so a lathe's measurements come from its
  // profile.
  if (kind_ == Shape::Kind::Lathe) shape.SetProfile(profile);
  return shape;
}

Vec3 Primitive::FullSize() const {
  // An empty size passes and counts as 1, while a zero, a negative or a fourth number throws.
  if (size.size() > 3 || std::ranges::any_of(size, [](float length) { return length <= 0; })) {
    throw std::runtime_error("a primitive's size is one to three positive numbers");
  }
  const float width = size.empty() ? 1 : size[0];
  // A missing height or depth repeats the width: 2 alone gives 2 by 2 by 2, and 2 5 gives 2 by 5
  // by 2.
  const float second = size.size() > 1 ? size[1] : width;
  if (kind_ == Shape::Kind::Quad) return {width, second, 0};
  // A shadow is flat, and its last number is the depth: 2 3 gives 2 wide and 3 deep.
  if (kind_ == Shape::Kind::BlobShadow) return {width, 0, size.empty() ? 1 : size.back()};
  // With one number the ring is a quarter as thick as it is wide: 2 gives a height of 0.5.
  if (kind_ == Shape::Kind::Torus && size.size() < 2) return {width, width / 4, width};
  return {width, second, size.size() > 2 ? size[2] : width};
}
