/*
 * Looks up a station's upgrades on first use and keeps them in a mutable optional, so the const
 * getter can fill it.
 */
#include "simulation/stations/appliance_station.h"

#include "app/g.h"
#include "engine/core/class_registry.h"
#include "meta/upgrades/upgrade_service.h"
#include "simulation/level/level_data_storage.h"
#include "simulation/stations/station_task_type.h"

REGISTER_CLASS(ApplianceStation, Station);

const StationUpgradeInfo& ApplianceStation::UpgradeInfo() const {
  if (!upgradeInfo) {
    // The lookup writes into this object, so it must exist first. Being set, it also stops later
    // calls from looking again.
    upgradeInfo = StationUpgradeInfo::Empty();
    if (G::levelDataStorage->isTLSSaga) {
      G::upgradeService->GetTaskStationUpgradeInfo_TLS(stationType, StationTaskType::None, *upgradeInfo);
    } else {
      G::upgradeService->GetTaskStationUpgradeInfo(G::levelDataStorage->LevelInfo.Location, stationType,
                                                   StationTaskType::None, *upgradeInfo);
    }
  }
  return *upgradeInfo;
}
