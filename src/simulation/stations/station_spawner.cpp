#include "simulation/stations/station_spawner.h"

#include "engine/core/not_built.h"

void StationSpawner::GetSpawnPoints(std::vector<Ref<StationSpawnPoint>>& buffer) const { NOT_BUILT(); }

void StationSpawner::OnStart() { NOT_BUILT(); }

void StationRegistration::OnStart() { NOT_BUILT(); }
