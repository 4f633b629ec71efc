/*
 * Registers both listeners and passes a clip event on to the wired actions only when its name
 * matches exactly.
 */
#include "ui/widgets/event_listeners.h"

#include "engine/core/class_registry.h"

REGISTER_CLASS(OnEnableEventListener, Component);
REGISTER_CLASS(AnimationEventListener, Component);

void AnimationEventListener::OnAnimationEvent(const AnimationEvent& event) {
  if (event.name == "TriggerAnimationEvent") TriggerAnimationEvent();
}
