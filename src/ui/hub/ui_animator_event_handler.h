// Runs an authored list of actions when a clip of its object reaches the event "TriggerEventFunction".
#pragma once

#include "engine/motion/animation_clip.h"
#include "ui/widgets/event_list.h"

class UIAnimatorEventHandler : public Component, public IAnimationEventReceiver {
 public:
  void TriggerEventFunction() const { eventFunction.Invoke(); }
  void OnAnimationEvent(const AnimationEvent& event) override;

  EventList eventFunction;
  FIELDS(eventFunction)
};
