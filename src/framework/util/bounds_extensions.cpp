/*
 * Turns the corners of interface rectangles into boxes and screen areas, and compares boxes edge
 * by edge in x and y.
 */
#include "framework/util/bounds_extensions.h"

#include "engine/graphics/camera.h"
#include "engine/ui/canvas.h"

Bounds TryGetBoundsRelative(const Ref<SceneObject>& rect, const Ref<SceneObject>& other) {
  // Starts inside out, so that the first corner replaces both extremes. Starting from zero would
  // always include the origin.
  Bounds box{Vec3(std::numeric_limits<float>::max()), Vec3(std::numeric_limits<float>::lowest())};
  for (const Vec3& corner : GetCorners(rect)) box.Encapsulate(other->InverseTransformPoint(corner));
  return box;
}

Rect GetTransformRect(const Ref<SceneObject>& rect) {
  const Ref<Canvas> canvas = rect->GetComponentInParent<Canvas>();
  const Ref<Camera> camera = canvas ? canvas->ViewCamera() : nullptr;
  if (!camera) return {};
  const std::array<Vec3, 4> corners = GetCorners(rect);
  // Corners 0 and 2 are opposite, bottom left and top right, and so span the rectangle.
  return {Vec2(camera->WorldToScreenPoint(corners[0])), Vec2(camera->WorldToScreenPoint(corners[2]))};
}

std::array<Vec3, 4> GetCorners(const Bounds& box) {
  return {Vec3(box.max.x, box.min.y, 0), Vec3(box.min.x, box.min.y, 0), Vec3(box.min.x, box.max.y, 0),
          Vec3(box.max.x, box.max.y, 0)};
}

// The tested corners lie at z = 0, so the container's depth must include 0; TwoD() flattens a box
// to that plane.
bool FullyWithin(const Bounds& first, const Bounds& container) {
  return std::ranges::all_of(GetCorners(first), [&](Vec3 corner) { return container.Contains(corner); });
}

// For x from 2 to 5 in a container from 0 to 10, the right margin is 5 and the left one 2.
Vec4 DeltaWithin(const Bounds& first, const Bounds& container) {
  return {container.max.x - first.max.x, first.min.y - container.min.y, first.min.x - container.min.x,
          container.max.y - first.max.y};
}
