/*
 * Tests a ray against the box in the owner's local space, where the box lies along the axes, and
 * registers with Physics on enabling so that ray casts and trigger checks find it.
 */
#include "engine/physics/box_collider.h"

#include "engine/core/class_registry.h"
#include "engine/physics/physics.h"

REGISTER_CLASS(BoxCollider, Component);

Bounds BoxCollider::WorldBounds() const { return LocalBounds().Transformed(Owner()->LocalToWorld()); }

std::optional<float> BoxCollider::Intersect(const Ray& ray) const {
  // An object scaled to zero on an axis has no inverse to carry the ray with, so it counts as
  // missed.
  if (glm::determinant(Owner()->LocalToWorld()) == 0) return std::nullopt;
  // The direction keeps its scaled length, so distances along it are still the world's.
  const Mat4 toLocal = Owner()->WorldToLocal();
  const Vec3 origin = toLocal * Vec4(ray.origin, 1), direction = toLocal * Vec4(ray.direction, 0);
  const Bounds box = LocalBounds();

  // Starting at 0 drops boxes behind the origin, and gives 0 for a ray that starts inside.
  float enters = 0, leaves = Physics::kAnyDistance;
  for (int axis = 0; axis < 3; ++axis) {
    // A ray parallel to these two faces never crosses them: it misses if it starts outside them,
    // and otherwise this axis sets no limit.
    if (direction[axis] == 0) {
      if (origin[axis] < box.min[axis] || origin[axis] > box.max[axis]) return std::nullopt;
      continue;
    }
    const float first = (box.min[axis] - origin[axis]) / direction[axis];
    const float second = (box.max[axis] - origin[axis]) / direction[axis];
    enters = std::max(enters, std::min(first, second));
    leaves = std::min(leaves, std::max(first, second));
  }
  // Inside x from 2 to 4 and y from 3 to 6, it enters at 3; with y from 5 to 6 it would leave x
  // before entering y, a miss.
  return enters <= leaves ? std::optional(enters) : std::nullopt;
}

void BoxCollider::OnEnabled() { Physics::Add(this); }
