/*
 * Chooses and clones a station's decoration when the component starts. OnStart decides from the
 * unlock state, the upgrade group and the visual level whether one is due, and LoadProp puts it in
 * place of the current one.
 */
#include "simulation/stations/station_prop.h"

#include "app/g.h"
#include "assets/asset_manager.h"
#include "engine/core/class_registry.h"
#include "engine/scene/scene_object.h"
#include "meta/upgrades/upgrade_service.h"
#include "simulation/level/level_data_storage.h"
#include "simulation/stations/station_factory.h"

REGISTER_CLASS(StationProp, Component);

void StationProp::OnStart() {
  const bool unlocked = G::stationFactory->IsStationUnlocked(station);
  if (!unlocked && !defaultProp) return;
  UpgradeService& upgrades = *G::upgradeService;
  const LevelDataStorage& running = *G::levelDataStorage;
  // A negative groupId skips this test.
  if (groupId >= 0 && !upgrades.GetStationGroupUpgradeOrClosest(running.LevelInfo, station,
                                                                upgrades.GetStationBaseTask(station), groupId))
    return;
  const int level = UpgradeService::StationVisualMax(upgrades.GetStationVisualLevel(station, running));
  // The minimum applies to the default prop of a locked station too.
  if (level >= minCount) LoadProp(unlocked, level);
}

void StationProp::LoadProp(bool unlocked, int level) {
  Destroy(CurrentProp);
  // With the key "plant", level 2 gives "plant_2", and a locked station gives "plant_default".
  const std::string name = propAddressableKey + "_" + (unlocked ? std::to_string(level) : "default");
  CurrentProp = G::asset->GetCloneLocationPrefab(AssetPrefabType::Station, name, Owner(), false, false,
                                                 G::levelDataStorage->isEndlessLevel);
}
