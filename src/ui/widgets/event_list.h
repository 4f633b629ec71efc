// What a template wires to an event, and a signal for code to listen to it as well:
// <onEnableEvent><actions kind="Trigger" target="#Gift" argument="Open"/></onEnableEvent>
#pragma once

#include "engine/scene/component.h"

struct EventList {
  // The argument of Trigger is an animator's trigger, that of PlayClip a clip's name and that of PlaySound a sound's.
  MEMBER_ENUM(Kind, Activate, Deactivate, Trigger, PlayClip, PlaySound);
  struct Action {
    Kind kind = Kind::Activate;
    OptionalRef<SceneObject> target;
    std::string argument;
    FIELDS(kind, target, argument)
  };

  void Invoke() const;

  std::vector<Action> actions;
  Signal<> invoked;
  FIELDS(actions)
};
