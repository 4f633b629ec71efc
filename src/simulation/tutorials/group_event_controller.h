// Runs the members of a group side by side, until all of them or the first have ended, and then ends them all.
#pragma once

#include "simulation/level_events/level_event_controllers.h"
#include "simulation/tutorials/interface_events.h"

// What a group is made of: its members' controllers, made before its own, in their order.
struct GroupEventControllerData : Object {
  std::vector<Ref<IEventController>> Controllers;
  GroupEventStrategy Strategy{};
};

class LevelEventControllers::GroupEventController : public EventController<GroupEventControllerData> {
 public:
  using Data = GroupEventControllerData;
  using EventController::EventController;

  // Also ends the members that lost a WhenAny and would run on.
  void Dispose() override;
  // Not item requests: a group's members do not hear them.
  void OnPauseMenuOpened(bool opened) override;
  const Data& Members() const { return *levelEvent; }

 protected:
  Task<> RunInternal(CancellationToken token) override;
};
