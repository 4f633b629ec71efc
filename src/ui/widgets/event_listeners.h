// Components that run what their template wires to them, when their object is shown or a clip reaches an event.
#pragma once

#include "engine/motion/animation_clip.h"
#include "ui/widgets/event_list.h"

class OnEnableEventListener : public Component {
 public:
  EventList onEnableEvent;
  FIELDS(onEnableEvent)

 protected:
  void OnEnabled() override { onEnableEvent.Invoke(); }
};

// Answers the clip event "TriggerAnimationEvent".
class AnimationEventListener : public Component, public IAnimationEventReceiver {
 public:
  EventList animationEvent;
  FIELDS(animationEvent)

  void TriggerAnimationEvent() const { animationEvent.Invoke(); }
  void OnAnimationEvent(const AnimationEvent& event) override;
};
