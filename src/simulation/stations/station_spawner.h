// The markers of a room that put its stations in place.
#pragma once

#include "engine/scene/component.h"
#include "simulation/stations/station_type.h"

class StationSpawnPoint : public Component {
 public:
  StationType station{};
  OptionalRef<SceneObject> customerStandUpPosition;
  FIELDS(station, customerStandUpPosition)
};

// Spawns the level's stations when the room starts.
class StationSpawner : public Component {
 public:
  std::vector<Ref<StationSpawnPoint>> spawnPoints;
  FIELDS(spawnPoints)

  void GetSpawnPoints(std::vector<Ref<StationSpawnPoint>>& buffer) const;

 protected:
  void OnStart() override;
};

// Goes beside a station that is part of the room, and not spawned.
class StationRegistration : public Component {
 protected:
  void OnStart() override;
};
