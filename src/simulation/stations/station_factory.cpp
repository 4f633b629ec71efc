#include "simulation/stations/station_factory.h"

#include "engine/core/not_built.h"

void StationFactory::SpawnStations(const SpawnPoints& spawns, const std::vector<StationType>& stationHiddenOnSpawn) {
  NOT_BUILT();
}

auto StationFactory::SpawnStations(StationType stationType, const SpawnPoints& spawnPoints)
    -> std::vector<Ref<Station>> {
  NOT_BUILT();
  return {};
}

auto StationFactory::SpawnStation(StationType stationType, Ref<StationSpawnPoint> spawnPoint)
    -> std::vector<Ref<Station>> {
  NOT_BUILT();
  return {};
}

int StationFactory::RegisterStation(Ref<Station> station) {
  NOT_BUILT();
  return {};
}

bool StationFactory::IsStationUnlocked(StationType stationType) const {
  NOT_BUILT();
  return {};
}

bool StationFactory::IsStationUnlocked_TLS(StationType stationType) const {
  NOT_BUILT();
  return {};
}

auto StationFactory::GetStationsInOrder(const std::vector<CustomerTask>& tasks) const -> std::vector<StationType> {
  NOT_BUILT();
  return {};
}

void StationFactory::GetStationTypesByTask(const CustomerTask& customerTask,
                                           std::vector<StationType>& stationOrder) const {
  NOT_BUILT();
}

auto StationFactory::GetStationTypeFromName(std::string_view stationName) const -> StationType {
  NOT_BUILT();
  return {};
}

auto StationFactory::GetStationFromType(StationType stationType) const -> Ref<Station> {
  NOT_BUILT();
  return {};
}

auto StationFactory::GetUnOccupiedCustomerStations(StationType stationType, bool returnAnyIfNotFound) const
    -> Ref<CustomerStation> {
  NOT_BUILT();
  return {};
}

auto StationFactory::GetCashRegisterStation() const -> Ref<CustomerStation> {
  NOT_BUILT();
  return {};
}

auto StationFactory::TryGetAvailableWaitingStation() -> Ref<WaitingStation> {
  NOT_BUILT();
  return {};
}

void StationFactory::TryAnimateStationUpgrades() { NOT_BUILT(); }

void StationFactory::PauseCustomerStations(bool pause) { NOT_BUILT(); }
