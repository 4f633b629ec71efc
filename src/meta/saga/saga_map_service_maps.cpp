// Which spas and levels belong to which map, and a map's totals.
#include "meta/saga/saga_map_service.h"

#include "app/g.h"
#include "data/config/game_config.h"
#include "data/db/saga_rows.h"
#include "meta/saga/level_info_data.h"
#include "meta/saga/saga_design.h"

using namespace saga_design;

namespace {

// Both ends belong to the map, so a map of spas 5 to 8 holds 5 and 8 but not 9.
bool Holds(const SagaMapDB& map, int spaId) { return map.startSpaId <= spaId && spaId <= map.endSpaId; }

// Adds worthOf over the levels of a map's spas. Spa ids count from 1 and locations from 0, so spas
// 5 to 8 are walked as locations 4 to 7. The position handed over names only location and level,
// and worthOf must look up any progress itself. An unknown map sums to 0.
int SumOverLevels(int mapId, auto worthOf) {
  const auto map = Map(mapId);
  if (!map) return 0;
  int sum = 0;
  for (int location = map->startSpaId - 1; location < map->endSpaId; ++location) {
    for (int level = 0; level < LevelCount(location); ++level) sum += worthOf(LevelInfoData{location, level});
  }
  return sum;
}

}  // namespace

bool SagaMapService::IsMapAvailable(int mapId) const {
  const auto map = Map(mapId);
  return map && map->available;
}

bool SagaMapService::IsSpaInCurrentMap(int spaId) const {
  const auto map = Map(sagaMapId);
  return map && Holds(*map, spaId);
}

bool SagaMapService::IsCurrentMapsFirstSpaId(int spaId) const {
  const auto map = Map(sagaMapId);
  return map && map->startSpaId == spaId;
}

bool SagaMapService::IsCurrentMapsLastSpaId(int spaId) const {
  const auto map = Map(sagaMapId);
  return map && map->endSpaId == spaId;
}

bool SagaMapService::IsMapsFirstSpaClaimed(int mapId) const {
  const auto map = Map(mapId);
  return map && IsSpaLocationClaimed(map->startSpaId);
}

LevelInfoData SagaMapService::GetSagaMapLastLevel(int mapId) const {
  const auto map = Map(mapId);
  if (!map) return {};
  const int location = map->endSpaId - 1;
  return {location, LevelCount(location) - 1};
}

bool SagaMapService::IsCurrentMapLastLevel(LevelInfoData levelInfo) const {
  const auto map = Map(sagaMapId);
  // Compares with the map's visual end, not its endSpaId. Both tests use >=, so a position beyond
  // the end also counts as the last level.
  return map && levelInfo.Location >= map->visualEndIndex && levelInfo.Level >= LevelCount(levelInfo.Location) - 1;
}

int SagaMapService::GetLevelIndexInMap(LevelInfoData levelInfo) const {
  const auto map = Map(sagaMapId);
  if (!map) return 0;
  // Counts from 0 within the map shown: with spas of 10 and 12 levels first, level 3 of the map's
  // third spa is 10 + 12 + 3 = 25. A location before the map adds nothing and keeps its bare
  // level.
  int index = levelInfo.Level;
  for (int location = map->startSpaId - 1; location < levelInfo.Location; ++location) index += LevelCount(location);
  return index;
}

int SagaMapService::GetMapId(int spaId) const {
  const int position = GetLocationIndexFromSpaId(spaId);
  // A spa that no map holds is answered as map 1. The position is only a place in the table, so
  // the id has to be read from the row.
  return position < 0 ? 1 : Maps()[position].map;
}

int SagaMapService::GetSpaLocationMapId(int location) const {
  for (const SagaMapDB& map : Maps()) {
    // Goes by the visual range and takes a location, whereas GetMapId goes by the claimable range
    // and takes a spa id. The first matching row wins here.
    if (map.visualStartIndex <= location && location <= map.visualEndIndex) return map.map;
  }
  return 1;
}

int SagaMapService::GetLocationIndexFromSpaId(int spaId) const {
  // Searches from the back, so the later row wins if two maps hold the spa, and running off the
  // front leaves the -1 that GetMapId tests for.
  int position = static_cast<int>(Maps().size()) - 1;
  while (position >= 0 && !Holds(Maps()[position], spaId)) --position;
  return position;
}

int SagaMapService::GetMaxSpaId() const {
  // Takes the largest end instead of the last row's, so the table need not be sorted.
  return Maps().empty() ? -1 : std::ranges::max(Maps(), {}, &SagaMapDB::endSpaId).endSpaId;
}

int SagaMapService::GetMapTotalLevels(int mapId) const {
  return SumOverLevels(mapId, [](LevelInfoData) { return 1; });
}

int SagaMapService::GetMapTotalSubLevels(int mapId) const {
  return SumOverLevels(mapId, [this](LevelInfoData level) { return GetSubLevelAmount(level); });
}

int SagaMapService::GetMapTotalCompletedLevels(int mapId) const {
  const bool oneWinFinishes = G::gameConfig->abTestConfig.removeSubLevels;
  return SumOverLevels(mapId, [&](LevelInfoData level) {
    // With sub-levels removed one win is enough. Otherwise all three must be won, so a level at 2
    // of 3 is not counted although IsLevelCompleted is true for it.
    return oneWinFinishes ? IsLevelCompleted(level) : GetLevelCurrentSubLevel(level) == kSubLevelsPerLevel;
  });
}

int SagaMapService::GetMapTotalCompletedSubLevels(int mapId) const {
  return SumOverLevels(mapId, [this](LevelInfoData level) { return GetLevelCurrentSubLevel(level); });
}
