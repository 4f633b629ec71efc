// Where the areas of stations overlap, hands a pointer event to the rear-most one that accepts it.
#pragma once

#include <ranges>

#include "engine/input/event_system.h"

namespace EventSystemExtensions {

// `action(Ref<T>, PointerEvent&)` says whether it handled the event; a member of T will do. When no area does, it is
// called on the fallback, and the result is null.
template <class T, class Action>
Ref<T> ExecuteInteractionWithSmartPriorityWithResult(PointerEvent& eventData, Ref<T> fallback, Action action) {
  const std::vector<PointerHit> hits = EventSystem::RaycastAll(eventData.position);
  for (const PointerHit& hit : std::views::reverse(hits)) {
    const Ref<T> area = hit.object->GetComponent<T>();
    if (area && std::invoke(action, area, eventData)) return area;
  }
  std::invoke(action, fallback, eventData);
  return nullptr;
}

template <class T, class Action>
void ExecuteInteractionWithSmartPriority(PointerEvent& eventData, Ref<T> fallback, Action action) {
  ExecuteInteractionWithSmartPriorityWithResult(eventData, fallback, action);
}

}  // namespace EventSystemExtensions
