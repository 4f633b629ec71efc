// Builds and finds the stations of a level.
#pragma once

#include "engine/core/object.h"
#include "simulation/stations/station_type.h"

class CustomerStation;
class Station;
class StationSpawnPoint;
class WaitingStation;
struct CustomerTask;

class StationFactory {
 public:
  using SpawnPoints = std::vector<Ref<StationSpawnPoint>>;

  // In the order of registration, which breaks the tie in every lookup.
  std::vector<Ref<Station>> Stations;

  template <class Kind>
  std::vector<Ref<Kind>> StationsOfKind() const {
    std::vector<Ref<Kind>> found;
    for (const auto& station : Stations) {
      if (auto ofKind = station.As<Kind>()) found.push_back(ofKind);
    }
    return found;
  }

  // --- Spawning
  void SpawnStations(const SpawnPoints& spawns, const std::vector<StationType>& stationHiddenOnSpawn);
  std::vector<Ref<Station>> SpawnStations(StationType stationType, const SpawnPoints& spawnPoints);
  // One template may hold several stations, such as a row of seats.
  std::vector<Ref<Station>> SpawnStation(StationType stationType, Ref<StationSpawnPoint> spawnPoint);
  // The station's index among those of its type.
  int RegisterStation(Ref<Station> station);
  bool IsStationUnlocked(StationType stationType) const;
  bool IsStationUnlocked_TLS(StationType stationType) const;

  // --- Lookups. A miss gives null, or StationType::None.
  std::vector<StationType> GetStationsInOrder(const std::vector<CustomerTask>& tasks) const;
  void GetStationTypesByTask(const CustomerTask& customerTask, std::vector<StationType>& stationOrder) const;
  StationType GetStationTypeFromName(std::string_view stationName) const;
  Ref<Station> GetStationFromType(StationType stationType) const;
  Ref<CustomerStation> GetUnOccupiedCustomerStations(StationType stationType, bool returnAnyIfNotFound) const;
  Ref<CustomerStation> GetCashRegisterStation() const;
  // Reserves the seat. A clean one without a pet is preferred.
  Ref<WaitingStation> TryGetAvailableWaitingStation();

  void TryAnimateStationUpgrades();
  void PauseCustomerStations(bool pause);
  void OnLevelEnded() { Stations.clear(); }
};
