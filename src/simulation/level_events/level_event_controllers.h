// Makes the controller of a level event. Each kind registers itself in its .cpp:
// REGISTER_LEVEL_EVENT(DelayAction, DelayActionController);
#pragma once

#include "engine/core/class_registry.h"
#include "simulation/level_events/event_controller.h"
#include "simulation/level_events/level_event.h"

class LevelEventControllers {
 public:
  // A new one each time, not yet run. Throws std::invalid_argument for no event, or one of no registered kind.
  Ref<IEventController> GetController(const Ref<LevelEvent>& levelEvent) const;

  template <class Event, class Controller>
  static bool Register() {
    return Register(typeid(Event), [](const Ref<LevelEvent>& event) -> Ref<IEventController> {
      return New<Controller>(event.As<Event>());
    });
  }

 private:
  using Factory = Ref<IEventController> (*)(const Ref<LevelEvent>&);

  static bool Register(const std::type_info& kind, Factory factory);
};

// For a kind whose base holds fields that several kinds share. That base is registered with REGISTER_CLASS.
#define REGISTER_DERIVED_LEVEL_EVENT(Event, Base, Controller) \
  REGISTER_CLASS(Event, Base);                                \
  [[maybe_unused]] static const bool kControls##Event = LevelEventControllers::Register<Event, Controller>()

#define REGISTER_LEVEL_EVENT(Event, Controller) REGISTER_DERIVED_LEVEL_EVENT(Event, LevelEvent, Controller)
