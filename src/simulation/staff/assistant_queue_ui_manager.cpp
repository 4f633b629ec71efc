/*
 * Holds one list of queue markers for each kind of assistant, made when first asked for, and
 * destroys a kind's markers when its queue is cleared.
 */
#include "simulation/staff/assistant_queue_ui_manager.h"

#include "app/signals/f.h"
#include "simulation/stations/station.h"

std::vector<StationQueueObject>& AssistantQueueUIManager::GetQueueObjectsForAssistant(Ref<IAssistantInfo> info) {
  const auto found = std::ranges::find(stationQueueGoDict, info, &Markers::info);
  // Growing a deque at its end leaves references to its elements valid, so lists handed out
  // earlier survive a new kind.
  return (found != stationQueueGoDict.end() ? *found : stationQueueGoDict.emplace_back(Markers{info})).queue;
}

void AssistantQueueUIManager::ClearQueueObjectsForAssistant(Ref<IAssistantInfo> info, bool forceStop) {
  // The stored list is empty before the first object is destroyed, and the kind keeps its entry,
  // so GetAssistants still returns it.
  for (const StationQueueObject& marker : std::exchange(GetQueueObjectsForAssistant(info), {}))
    Destroy(marker.QueueObject);
  F::UIQueueCleared(forceStop);
}

std::vector<Ref<IAssistantInfo>> AssistantQueueUIManager::GetCancelableQueueAssistants() const {
  auto kinds = GetAssistants();
  std::erase_if(kinds, [](const auto& kind) { return !kind->CanCancelQueue(); });
  return kinds;
}

std::vector<Ref<IAssistantInfo>> AssistantQueueUIManager::GetAssistants() const {
  std::vector<Ref<IAssistantInfo>> kinds;
  for (const Markers& markers : stationQueueGoDict) kinds.push_back(markers.info);
  return kinds;
}

bool AssistantQueueUIManager::HasStationQueueObject(Ref<Station> station) const {
  return std::ranges::any_of(stationQueueGoDict, [&](const Markers& markers) {
    return std::ranges::count(markers.queue, station, &StationQueueObject::Station) > 0;
  });
}
