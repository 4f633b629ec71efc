#include "simulation/staff/assistant_queue_ui_manager.h"

#include "engine/core/not_built.h"

auto AssistantQueueUIManager::GetQueueObjectsForAssistant(Ref<IAssistantInfo> info)
    -> std::vector<StationQueueObject>& {
  NOT_BUILT();
  static std::vector<StationQueueObject> none{};
  return none;
}

void AssistantQueueUIManager::ClearQueueObjectsForAssistant(Ref<IAssistantInfo> info, bool forceStop) { NOT_BUILT(); }

auto AssistantQueueUIManager::GetCancelableQueueAssistants() const -> std::vector<Ref<IAssistantInfo>> {
  NOT_BUILT();
  return {};
}

auto AssistantQueueUIManager::GetAssistants() const -> std::vector<Ref<IAssistantInfo>> {
  NOT_BUILT();
  return {};
}

bool AssistantQueueUIManager::HasStationQueueObject(Ref<Station> station) const {
  NOT_BUILT();
  return {};
}
