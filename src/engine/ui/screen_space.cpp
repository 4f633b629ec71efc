/*
 * Finds where objects appear on the screen and which part of them can be seen. The free functions
 * pick a camera for the object, then project its outline to pixels or cast a pixel back onto its
 * plane. Sight gathers what matters for visibility from the topmost ancestor down to the object,
 * one Entering per level, and then cuts the object's rectangle by the screen and by each mask it
 * has gathered.
 */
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

// A root canvas decides alone, even if its camera is null. Otherwise the main camera is preferred,
// then the first one that sees the layer and does not draw into a texture, and the main camera
// again as a last resort.
Ref<Camera> CameraOf(const Ref<SceneObject>& object) {
  if (const auto canvas = Canvas::RootOf(object)) return canvas->ViewCamera();
  const auto main = Camera::Main();
  if (main && main->Sees(object->layer)) return main;
  for (const auto& camera : Camera::All()) {
    if (!camera->targetTexture && camera->Sees(object->layer)) return camera;
  }
  return main;
}

// With no camera, world x and y are already pixels; RayThrough makes the same assumption in
// reverse.
Vec2 Project(const Ref<Camera>& camera, Vec3 point) { return camera ? camera->WorldToScreenPoint(point) : point; }

void AppendCorners(const Bounds& bounds, std::vector<Vec3>& points) {
  for (int corner = 0; corner < 8; ++corner) {
    // The three bits of the number choose min or max on x, y and z: corner 5 is max x, min y, max
    // z.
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
  // Serves objects under a canvas, and world objects with neither collider nor renderers, so there
  // are always points to enclose.
  if (points.empty()) std::ranges::copy(object->WorldCorners(), std::back_inserter(points));
  return points;
}

// Rectangles that lie apart give a negative size: 0 to 10 and 20 to 30 give 20 to 10, a width of
// -10.
Rect Overlap(const Rect& a, const Rect& b) { return {glm::max(a.min, b.min), glm::min(a.max, b.max)}; }

template <class Points>
Rect Around(const Ref<Camera>& camera, const Points& points) {
  // Starts inside out so that the first point sets both corners; an empty set of points would
  // leave it so.
  Rect rect{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
  for (const Vec3& point : points) {
    const Vec2 pixel = Project(camera, point);
    rect = {glm::min(rect.min, pixel), glm::max(rect.max, pixel)};
  }
  return rect;
}

}  // namespace

Vec2 ToScreen(const Ref<SceneObject>& object, Vec3 worldPoint) { return Project(CameraOf(object), worldPoint); }

Ray RayThrough(const Ref<SceneObject>& object, Vec2 screenPoint) {
  const auto camera = CameraOf(object);
  return camera ? camera->ScreenPointToRay(screenPoint) : Ray{Vec3(screenPoint, 0), kForward};
}

std::optional<Vec2> Intersect(const SceneObject& object, const Ray& ray) {
  // Solved from the plane's own axes, so that a z scale of 0 does no harm.
  const Mat4& matrix = object.LocalToWorld();
  // The unknowns are x and y along the object's axes and the distance along the ray. Moving the
  // ray's term to the left side gives the minus sign, and the distance is dropped from the result.
  const glm::mat3 basis(Vec3(matrix[0]), Vec3(matrix[1]), -ray.direction);
  // Zero when the ray runs parallel to the plane, or when the object's x or y scale is 0.
  if (glm::determinant(basis) == 0) return std::nullopt;
  return Vec2(glm::inverse(basis) * (ray.origin - Vec3(matrix[3])));
}

Vec3 ToWorld(const Ref<SceneObject>& object, Vec2 screenPoint) {
  return object->TransformPoint(Vec3(ToLocal(object, screenPoint), 0));
}

Vec2 ToLocal(const Ref<SceneObject>& object, Vec2 screenPoint) {
  // Without a meeting point the answer is the object's origin, so a caller who must tell the two
  // apart needs Intersect.
  return Intersect(*object, RayThrough(object, screenPoint)).value_or(Vec2(0));
}

bool Contains(const Ref<SceneObject>& object, Vec2 screenPoint) {
  // Asks Intersect rather than ToLocal, whose fallback to the origin could count a miss as a hit.
  const auto point = Intersect(*object, RayThrough(object, screenPoint));
  return point && object->LocalRect().Contains(*point);
}

Rect RectOf(const Ref<SceneObject>& object) { return Around(CameraOf(object), OutlineOf(object)); }

Rect RectOf(const Ref<SceneObject>& object, const Rect& local) {
  const auto corner = [&](Vec2 at) { return object->TransformPoint(Vec3(at, 0)); };
  const std::array<Vec3, 4> corners{corner(local.min), corner({local.max.x, local.min.y}), corner(local.max),
                                    corner({local.min.x, local.max.y})};
  return Around(CameraOf(object), corners);
}

std::optional<Rect> VisibleRectOf(const Ref<SceneObject>& object) {
  // Sight::Of reads the object's parent at once, so null has to be turned away here.
  if (!object || !object->ActiveInHierarchy()) return std::nullopt;
  return Sight::Of(object).VisibleRectOf(object);
}

Sight Sight::Of(const Ref<SceneObject>& object) {
  const Ref<SceneObject> parent = object->Parent();
  // Recurses to the top first and applies each level on the way back, as an ancestor's effects
  // must be known before its child's.
  return (parent ? Of(parent) : Sight()).Entering(object);
}

// A canvas above lifts what is under it out of the masks above it, and its own rectangle may be one.
Sight Sight::Entering(const Ref<SceneObject>& child) const {
  const CanvasNode node(*child);
  Sight sight;
  // Once set it stays set for everything below, whatever canvases follow.
  sight.hidden = hidden || (node.canvas && !node.canvas->Enabled());
  sight.scale = scale * child->LocalScale();
  sight.group = group.Entering(*child);
  // The topmost canvas and its camera are kept; a nested canvas replaces neither.
  sight.root = root ? root : node.canvas;
  sight.camera = root || !node.canvas ? camera : node.canvas->ViewCamera();
  if (!node.canvas || !node.canvas->overrideSorting) sight.confines = confines;
  // Put in front of a shared list, so siblings reuse their parent's masks and the parent's own
  // sight is unchanged.
  if (node.Confines()) sight.confines = std::make_shared<const Confine>(ScreenSpace::RectOf(child), sight.confines);
  return sight;
}

// Under a canvas, the corners of its rectangle as its camera sees them; else whatever the object is drawn as.
Rect Sight::RectOf(const Ref<SceneObject>& object) const {
  return root ? Around(camera, object->WorldCorners()) : ScreenSpace::RectOf(object);
}

bool Sight::Shows(const Ref<SceneObject>& object) const {
  // A z scale of 0 does not hide a flat object, so x and y alone are tested.
  return object->ActiveInHierarchy() && !hidden && scale.x * scale.y != 0 && group.alpha >= kFaintestVisibleAlpha;
}

std::optional<Rect> Sight::VisibleRectOf(const Ref<SceneObject>& object) const {
  return Shows(object) ? VisibleRectOf(object, RectOf(object)) : std::nullopt;
}

std::optional<Rect> Sight::VisibleRectOf(const Ref<SceneObject>& object, const Rect& onScreen) const {
  if (!Shows(object)) return std::nullopt;
  Rect rect = Overlap(onScreen, {Vec2(0), Screen::Size()});
  for (const Confine* confine = confines.get(); confine; confine = confine->next.get())
    rect = Overlap(rect, confine->rect);
  // Tested once at the end, because further overlaps can only shrink a negative size more. A size
  // of exactly 0 still counts as visible.
  if (rect.Width() < 0 || rect.Height() < 0) return std::nullopt;
  return rect;
}

bool Sight::operator==(const Sight& other) const {
  const auto sameGroup = [](const GroupEffect& a, const GroupEffect& b) {
    return a.alpha == b.alpha && a.greyscale == b.greyscale && a.interactable == b.interactable &&
           a.blocksRaycasts == b.blocksRaycasts;
  };
  if (hidden != other.hidden || scale != other.scale || !sameGroup(group, other.group) || root != other.root ||
      camera.Identity() != other.camera.Identity())
    return false;
  // Masks are compared by their rectangles in order, so sights built by separate walks can be
  // equal.
  const Confine *mine = confines.get(), *theirs = other.confines.get();
  for (; mine && theirs; mine = mine->next.get(), theirs = theirs->next.get()) {
    if (mine->rect != theirs->rect) return false;
  }
  // True only if both lists ran out together, that is, if they are equally long.
  return mine == theirs;
}

}  // namespace ScreenSpace
