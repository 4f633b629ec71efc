/*
 * Scales the object from zero to its recorded size, and restores that size on destruction if
 * OnStart had recorded one.
 */
#include "presentation/scene/grow_on_start.h"

#include "engine/core/class_registry.h"
#include "engine/core/frame.h"

REGISTER_CLASS(GrowOnStart, Component);

void GrowOnStart::OnStart() {
  originalScale = Owner()->LocalScale();
  Owner()->SetLocalScale(Vec3(0));
  spawnTime = Frame::Time();
}

void GrowOnStart::OnUpdate() {
  // Stays at 1 after the duration, yet the scale is still written each frame.
  const float grown = duration > 0 ? glm::smoothstep(0.0f, duration, static_cast<float>(Frame::Time() - spawnTime)) : 1;
  Owner()->SetLocalScale(*originalScale * grown);
}

void GrowOnStart::OnDestroyed() {
  if (originalScale) Owner()->SetLocalScale(*originalScale);
}
