#include "simulation/level_events/level_event_controllers.h"

#include <stdexcept>
#include <typeindex>
#include <unordered_map>
#include "engine/content/asset.h"

REGISTER_CLASS(LevelEvent, Asset);

namespace {

auto& Factories() {
  static std::unordered_map<std::type_index, Ref<IEventController> (*)(const Ref<LevelEvent>&)> factories;
  return factories;
}

}  // namespace

bool LevelEventControllers::Register(const std::type_info& kind, Factory factory) {
  return Factories().emplace(kind, factory).second;
}

Ref<IEventController> LevelEventControllers::GetController(const Ref<LevelEvent>& levelEvent) const {
  if (!levelEvent) throw std::invalid_argument("A script holds an empty level event");
  const LevelEvent& event = *levelEvent;
  const auto factory = Factories().find(typeid(event));
  if (factory == Factories().end()) {
    throw std::invalid_argument(fmt::format("No controller runs the level event \"{}\"", event.Name()));
  }
  return factory->second(levelEvent);
}
