#include "simulation/staff/assistant_factory.h"

#include "engine/core/not_built.h"

void AssistantFactory::OnLocationLoaded() { NOT_BUILT(); }

void AssistantFactory::OnGameStarted() { NOT_BUILT(); }

void AssistantFactory::RegisterAssistant(Ref<Assistant> assistant) { NOT_BUILT(); }

void AssistantFactory::DeregisterAssistant(Ref<Assistant> assistant) { NOT_BUILT(); }

auto AssistantFactory::GetPlayer() const -> Ref<Assistant> {
  NOT_BUILT();
  return {};
}

void AssistantFactory::QueueActionForAssistant(Ref<Station> station, StationClickPurpose purpose) { NOT_BUILT(); }

auto AssistantFactory::GetAssistantForStation(Ref<Station> station, StationClickPurpose purpose) const -> Choice {
  NOT_BUILT();
  return {};
}

bool AssistantFactory::WillDeliverItem(Ref<Station> station) const {
  NOT_BUILT();
  return {};
}

void AssistantFactory::FinishedCleaning(Ref<Station> station) { NOT_BUILT(); }

bool AssistantFactory::CheckAllQueuesForStation(Ref<Station> station) const {
  NOT_BUILT();
  return {};
}

bool AssistantFactory::CheckAllQueuesForAssistantAndStation(Ref<Station> station, int assistantId) const {
  NOT_BUILT();
  return {};
}

bool AssistantFactory::IsPlayersJob(const Ref<Station>& station) const {
  NOT_BUILT();
  return {};
}
