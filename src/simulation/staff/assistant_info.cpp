/*
 * Decides whether a kind of assistant may work at a type of station in the running level's
 * location.
 */
#include "simulation/staff/assistant_info.h"

#include "app/g.h"
#include "engine/core/class_registry.h"
#include "simulation/level/level_data_storage.h"

REGISTER_CLASS(AssistantInfo, Asset);

bool AssistantInfo::CanAttend(StationType type) const {
  const StationToAssistInSpecificSpa here{G::levelDataStorage->LevelInfo.Location, type};
  // An exclusion for this spa overrides both lists that permit.
  if (std::ranges::count(stationsNotToAssistInSpecificSpas, here) > 0) return false;
  return std::ranges::count(stationsToAssist, type) > 0 || std::ranges::count(stationsToAssistInSpecificSpas, here) > 0;
}
