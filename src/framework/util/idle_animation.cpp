/*
 * Blends the owner's position and scale on every update between a stored rest pose and the end
 * pose, with a sine of the time as the factor. Enabling stores the pose through ResetTransform,
 * and destruction puts it back.
 */
#include "framework/util/idle_animation.h"

#include <numbers>

#include "engine/core/class_registry.h"

REGISTER_CLASS(IdleAnimation, Component);

float IdleAnimation::InterpolationTime() const {
  // The sine is squeezed from -1..1 into 0..1. With speed 1 and start 0 the factor is 0.5 at time
  // 0, 1 after a quarter of a second and 0 after three quarters, so the sway begins midway.
  return static_cast<float>(0.5 * std::sin((Frame::Time() - start) * speed * 2 * std::numbers::pi) + 0.5);
}

// The pose is kept relative to the parent, so that a window may slide or a list scroll beneath the sway.
void IdleAnimation::ResetTransform() {
  originalPosition = Owner()->LocalPosition();
  originalScale = Owner()->LocalScale();
  hasPose_ = true;
}

void IdleAnimation::OnUpdate() {
  UpdatePosition();
  UpdateScale();
}

void IdleAnimation::OnDestroyed() {
  // Without a stored pose the defaults would be applied, moving the object to its parent's origin
  // at scale 1.
  if (!hasPose_) return;
  Owner()->SetLocalPosition(originalPosition);
  Owner()->SetLocalScale(originalScale);
}

void IdleAnimation::UpdatePosition() {
  // With no offset the position is left alone, so other code may move the object while its scale
  // sways.
  if (endPosition == Vec3(0)) return;
  const Ref<SceneObject> parent = Owner()->Parent();
  // The rest position is stored in local space but endPosition is a world offset, so it is
  // converted anew on every update.
  const Vec3 rest = parent ? parent->TransformPoint(originalPosition) : originalPosition;
  Owner()->SetPosition(Lerp(rest, rest + endPosition, InterpolationTime()));
}

void IdleAnimation::UpdateScale() { Owner()->SetLocalScale(Lerp(originalScale, endScale, InterpolationTime())); }
