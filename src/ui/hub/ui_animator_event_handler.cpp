/*
 * Registers the component and runs its action list on the one event name it knows, ignoring
 * others.
 */
#include "ui/hub/ui_animator_event_handler.h"

#include "engine/core/class_registry.h"

REGISTER_CLASS(UIAnimatorEventHandler, Component);

void UIAnimatorEventHandler::OnAnimationEvent(const AnimationEvent& event) {
  if (event.name == "TriggerEventFunction") TriggerEventFunction();
}
