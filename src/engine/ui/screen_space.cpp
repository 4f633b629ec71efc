#include "engine/ui/screen_space.h"

#include "engine/graphics/camera.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/screen.h"
#include "engine/physics/box_collider.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_node.h"

namespace ScreenSpace {
namespace {

constexpr float kFaintestVisibleAlpha = 0.01f;

Ref<Camera> CameraOf(const Ref<SceneObject>& object) {
  if (const auto canvas = Canvas::RootOf(object)) return canvas->ViewCamera();
  const auto main = Camera::Main();
  if (main && main->Sees(object->layer)) return main;
  for (const auto& camera : Camera::All()) {
    if (!camera->targetTexture && camera->Sees(object->layer)) return camera;
  }
  return main;
}

Vec2 Project(const Ref<Camera>& camera, Vec3 point) { return camera ? camera->WorldToScreenPoint(point) : point; }

void AppendCorners(const Bounds& bounds, std::vector<Vec3>& points) {
  for (int corner = 0; corner < 8; ++corner) {
    points.push_back(bounds.min + bounds.Size() * Vec3(corner & 1, (corner >> 1) & 1, corner >> 2));
  }
}

std::vector<Vec3> OutlineOf(const Ref<SceneObject>& object) {
  std::vector<Vec3> points;
  if (!object->GetComponentInParent<Canvas>()) {
    if (const auto collider = object->GetComponent<BoxCollider>()) {
      AppendCorners(collider->WorldBounds(), points);
    } else {
      for (const auto& part : object->GetComponentsInChildren<Renderer>()) AppendCorners(part->WorldBounds(), points);
    }
  }
  if (points.empty()) std::ranges::copy(object->WorldCorners(), std::back_inserter(points));
  return points;
}

Rect Overlap(const Rect& a, const Rect& b) { return {glm::max(a.min, b.min), glm::min(a.max, b.max)}; }

}  // namespace

Vec2 ToScreen(const Ref<SceneObject>& object, Vec3 worldPoint) { return Project(CameraOf(object), worldPoint); }

Ray RayThrough(const Ref<SceneObject>& object, Vec2 screenPoint) {
  const auto camera = CameraOf(object);
  return camera ? camera->ScreenPointToRay(screenPoint) : Ray{Vec3(screenPoint, 0), kForward};
}

std::optional<Vec2> Intersect(const SceneObject& object, const Ray& ray) {
  // Solved from the plane's own axes, so that a z scale of 0 does no harm.
  const Mat4& matrix = object.LocalToWorld();
  const glm::mat3 basis(Vec3(matrix[0]), Vec3(matrix[1]), -ray.direction);
  if (glm::determinant(basis) == 0) return std::nullopt;
  return Vec2(glm::inverse(basis) * (ray.origin - Vec3(matrix[3])));
}

Vec3 ToWorld(const Ref<SceneObject>& object, Vec2 screenPoint) {
  return object->TransformPoint(Vec3(ToLocal(object, screenPoint), 0));
}

Vec2 ToLocal(const Ref<SceneObject>& object, Vec2 screenPoint) {
  return Intersect(*object, RayThrough(object, screenPoint)).value_or(Vec2(0));
}

bool Contains(const Ref<SceneObject>& object, Vec2 screenPoint) {
  const auto point = Intersect(*object, RayThrough(object, screenPoint));
  return point && object->LocalRect().Contains(*point);
}

Rect RectOf(const Ref<SceneObject>& object) {
  const auto camera = CameraOf(object);
  Rect rect{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
  for (const Vec3& point : OutlineOf(object)) {
    const Vec2 pixel = Project(camera, point);
    rect = {glm::min(rect.min, pixel), glm::max(rect.max, pixel)};
  }
  return rect;
}

Rect RectOf(const Ref<SceneObject>& object, const Rect& local) {
  const auto camera = CameraOf(object);
  Rect rect{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
  for (const Vec2& corner : {local.min, Vec2(local.max.x, local.min.y), local.max, Vec2(local.min.x, local.max.y)}) {
    const Vec2 pixel = Project(camera, object->TransformPoint(Vec3(corner, 0)));
    rect = {glm::min(rect.min, pixel), glm::max(rect.max, pixel)};
  }
  return rect;
}

std::optional<Rect> VisibleRectOf(const Ref<SceneObject>& object) {
  if (!object || !object->ActiveInHierarchy()) return std::nullopt;
  const Vec3 scale = object->WorldScale();
  if (scale.x * scale.y == 0 || GroupEffect::At(object).alpha < kFaintestVisibleAlpha) return std::nullopt;

  Rect rect = Overlap(RectOf(object), {Vec2(0), Screen::Size()});
  bool masked = true;
  for (auto ancestor = object; ancestor; ancestor = ancestor->Parent()) {
    const CanvasNode node(*ancestor);
    if (node.canvas && !node.canvas->Enabled()) return std::nullopt;
    if (masked && node.Confines()) rect = Overlap(rect, RectOf(ancestor));
    if (node.canvas && node.canvas->overrideSorting) masked = false;
  }
  if (rect.Width() < 0 || rect.Height() < 0) return std::nullopt;
  return rect;
}

}  // namespace ScreenSpace
