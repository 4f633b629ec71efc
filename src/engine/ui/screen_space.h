// Conversions between interface rectangles and screen pixels, through whichever canvas and camera show the object.
#pragma once

#include <memory>

#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_group.h"

class Camera;
class Canvas;

namespace ScreenSpace {

// A world point as it is seen along with that object.
Vec2 ToScreen(const Ref<SceneObject>& object, Vec3 worldPoint);
// Through a pixel, into the space in which the object is seen.
Ray RayThrough(const Ref<SceneObject>& object, Vec2 screenPoint);
// Where a ray meets the plane of the object's rectangle, in the object's own space.
std::optional<Vec2> Intersect(const SceneObject& object, const Ray& ray);
// The point under a pixel on the plane of the object's rectangle.
Vec3 ToWorld(const Ref<SceneObject>& object, Vec2 screenPoint);
Vec2 ToLocal(const Ref<SceneObject>& object, Vec2 screenPoint);
bool Contains(const Ref<SceneObject>& object, Vec2 screenPoint);
// Around the object's rectangle; for a world object, around its collider or else its renderers.
Rect RectOf(const Ref<SceneObject>& object);
// Around a rectangle in an interface object's own space, as where its picture draws within it.
Rect RectOf(const Ref<SceneObject>& object, const Rect& local);
// The part of that which is on the screen and inside its masks; none if it is inactive, faded out or scaled away.
// What lies in front is not considered: ask EventSystem::RaycastAll.
std::optional<Rect> VisibleRectOf(const Ref<SceneObject>& object);
inline bool IsVisible(const Ref<SceneObject>& object) { return VisibleRectOf(object).has_value(); }

// What an object's ancestors and the object itself do to where it shows: the canvases that hide it or show it through
// their camera, the groups that fade it, the scale, and the masks that it shows within. Carried down a walk of a tree,
// from each object to its children, it answers for every object as VisibleRectOf does, without looking up the tree
// again at each one.
class Sight {
 public:
  static Sight Of(const Ref<SceneObject>& object);
  Sight Entering(const Ref<SceneObject>& child) const;

  // Of the object that this is the sight of.
  Rect RectOf(const Ref<SceneObject>& object) const;
  std::optional<Rect> VisibleRectOf(const Ref<SceneObject>& object) const;
  // The part of a rectangle on the screen, as one that the object reaches over while it moves, that shows as the
  // object's own would.
  std::optional<Rect> VisibleRectOf(const Ref<SceneObject>& object, const Rect& onScreen) const;
  // Whether the object that this is the sight of is drawn at all: active, under no canvas turned off, neither scaled
  // away nor faded out.
  bool Shows(const Ref<SceneObject>& object) const;
  // The camera that it is seen through, if any.
  const Ref<Camera>& ViewCamera() const { return camera; }
  // The same in all that it does to where things show.
  bool operator==(const Sight& other) const;

 private:
  // The rectangles of the masks that it shows within, the nearest first.
  struct Confine {
    Rect rect;
    std::shared_ptr<const Confine> next;
  };

  bool hidden = false;  // by a canvas turned off
  Vec3 scale{1};
  GroupEffect group;
  Canvas* root = nullptr;  // the canvas at the top, through whose camera it is seen
  Ref<Camera> camera;
  std::shared_ptr<const Confine> confines;
};

}  // namespace ScreenSpace
