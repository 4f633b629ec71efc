/*
 * Picks where a station's template comes from: tool stations use the "location_general" bundle,
 * and the others go through the lookup for location prefabs.
 */
#include "simulation/stations/station_templates.h"

#include "app/g.h"
#include "assets/asset_manager.h"
#include "simulation/level/level_data_storage.h"
#include "simulation/stations/station_type_extensions.h"

Ref<SceneObject> StationTemplates::CloneFor(StationType type, const std::string& name, Ref<SceneObject> parent) {
  if (StationTypeExtensions::IsToolStation(type))
    return G::asset->GetClonePrefab(AssetPrefabType::Station, name, parent, "location_general");
  const LevelDataStorage& running = *G::levelDataStorage;
  // The TLS saga switches the general flag off for every type, so the two flags are never both
  // set.
  const bool isGeneral = StationTypeExtensions::IsGeneralLocation(type) && !running.isTLSSaga;
  return G::asset->GetCloneLocationPrefab(AssetPrefabType::Station, name, parent, isGeneral, running.isTLSSaga,
                                          running.isEndlessLevel);
}
