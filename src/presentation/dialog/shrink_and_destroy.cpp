/*
 * Works each scale out from the recorded start time and size, not from the last scale, so uneven
 * frames add no drift.
 */
#include "presentation/dialog/shrink_and_destroy.h"

#include "engine/core/class_registry.h"
#include "engine/core/frame.h"

REGISTER_CLASS(ShrinkAndDestroy, Component);

void ShrinkAndDestroy::OnStart() {
  startTime_ = Frame::Time();
  originalScale_ = Owner()->LocalScale();
}

void ShrinkAndDestroy::OnUpdate() {
  const float elapsed = static_cast<float>(Frame::Time() - startTime_);
  // A zero duration fails this test, so smoothstep is not given two equal edges.
  if (elapsed < duration)
    return Owner()->SetLocalScale(originalScale_ * (1 - glm::smoothstep(0.0f, duration, elapsed)));
  Owner()->SetLocalScale(Vec3(0));
  Destroy(Owner());
}
