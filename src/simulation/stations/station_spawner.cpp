/*
 * Brings a room's stations into the factory when the room starts. The spawner gathers the types
 * that the level's script reveals later and passes them on with its points, so that the factory
 * builds those switched off. A station that is already in the room skips the spawning and is only
 * registered.
 */
#include "simulation/stations/station_spawner.h"

#include "app/g.h"
#include "engine/core/class_registry.h"
#include "engine/scene/scene_object.h"
#include "simulation/level/level_data_service.h"
#include "simulation/level/level_data_storage.h"
#include "simulation/stations/station.h"
#include "simulation/stations/station_factory.h"
#include "simulation/tutorials/reveal_station_with_animation_event.h"

REGISTER_CLASS(StationSpawnPoint, Component);
REGISTER_CLASS(StationSpawner, Component);
REGISTER_CLASS(StationRegistration, Component);

namespace {

std::vector<StationType> TypesThatTheScriptReveals() {
  const LevelDataStorage& running = *G::levelDataStorage;
  std::vector<StationType> types;
  // With nothing to hold back, every unlocked station shows from the start.
  if (running.isTLSSaga && running.skipTLSFtue) return types;
  const auto script = G::levelDataService->GetLevelActions(running.LevelInfo);
  if (!script) return types;
  for (const auto& action : *script) {
    // A type revealed twice is listed twice, which changes nothing, as the factory only asks
    // whether it occurs.
    if (const auto reveal = action.As<RevealStationWithAnimationEvent>()) types.push_back(reveal->station);
  }
  return types;
}

}  // namespace

void StationSpawner::GetSpawnPoints(std::vector<Ref<StationSpawnPoint>>& buffer) const {
  // Appends, so one buffer can collect the points of several spawners.
  buffer.insert(buffer.end(), spawnPoints.begin(), spawnPoints.end());
}

void StationSpawner::OnStart() { G::stationFactory->SpawnStations(spawnPoints, TypesThatTheScriptReveals()); }

// Expects the Station on the same object.
void StationRegistration::OnStart() { G::stationFactory->RegisterStation(GetComponent<Station>()); }
