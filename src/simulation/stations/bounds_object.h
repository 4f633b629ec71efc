// The box of a room that pets and toddlers roam in.
#pragma once

#include "engine/scene/component.h"

class BoundsObject : public Component {
 public:
  Vec3 extent{1};  // The whole width, height and depth; `size` in a template is the object's rectangle.
  FIELDS(extent)

  bool IsInBounds(Vec3 point) const { return bounds.Contains(point); }
  Vec3 GetClosestPoint(Vec3 point) const { return glm::clamp(point, bounds.min, bounds.max); }

 protected:
  void OnCreated() override;

 private:
  Bounds bounds{};
};
