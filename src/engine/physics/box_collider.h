// A box that rays can hit, or that reports the colliders which enter it.
#pragma once

#include "engine/scene/component.h"

class BoxCollider;

// Components beside either collider of a meeting implement this.
class ITriggerListener {
 public:
  virtual void OnTriggerEnter(Ref<BoxCollider> other) {}
  // Also when the other was switched off or destroyed inside.
  virtual void OnTriggerExit(Ref<BoxCollider> other) {}

 protected:
  ~ITriggerListener() = default;
};

class BoxCollider : public Component {
 public:
  Vec3 center{0};
  Vec3 extent{1};  // The whole width, height and depth; `size` in a template is the object's rectangle.
  bool isTrigger = false;
  // Only walkers set off triggers: colliders with this flag, or with a NavMeshAgent beside them.
  bool isWalker = false;
  FIELDS(center, extent, isTrigger, isWalker)

  Bounds LocalBounds() const { return {center - extent * 0.5f, center + extent * 0.5f}; }
  Bounds WorldBounds() const;
  // The distance along the ray to where it enters the box.
  std::optional<float> Intersect(const Ray& ray) const;

 protected:
  void OnEnabled() override;
};
