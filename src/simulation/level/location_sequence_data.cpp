/*
 * Looks up levels in the saga's order of locations, levels and sub-levels, and registers the asset
 * classes that hold it. Each lookup rests on the one above it, from GetLocationLevels down to
 * GetLevelData, so a bad index is caught once and comes back as null, 0 or nothing.
 */
#include "simulation/level/location_sequence_data.h"

#include "app/g.h"
#include "data/db/db_service.h"
#include "engine/core/class_registry.h"
#include "simulation/level/level_data.h"

REGISTER_CLASS(LocationLevelData, Asset);
REGISTER_CLASS(LocationSequenceData, Asset);

int LocationSequenceData::GetMaxLevelAmount() const {
  int total = 0;
  for (int location = 0; location < GetLocationMax(); ++location) total += GetLocationTotalLevels(location);
  return total;
}

const std::vector<UpperLevelData>* LocationSequenceData::GetLocationLevels(int locationIndex) const {
  if (locationIndex < 0 || locationIndex >= GetLocationMax()) return nullptr;
  return &Locations[locationIndex]->UpperLevels;
}

int LocationSequenceData::GetLocationTotalLevels(int locationIndex) const {
  const auto* levels = GetLocationLevels(locationIndex);
  return levels ? static_cast<int>(levels->size()) : 0;
}

const UpperLevelData* LocationSequenceData::GetSubLevels(LevelInfoData levelInfo) const {
  // A bad location has a total of 0, so the test fails for any level and the dereference below
  // never meets a null.
  if (levelInfo.Level < 0 || levelInfo.Level >= GetLocationTotalLevels(levelInfo.Location)) return nullptr;
  return &(*GetLocationLevels(levelInfo.Location))[levelInfo.Level];
}

uint8_t LocationSequenceData::GetSubLevelAmount(LevelInfoData levelInfo) const {
  const UpperLevelData* level = GetSubLevels(levelInfo);
  return level ? static_cast<uint8_t>(level->SubLevels.size()) : 0;
}

std::optional<LocationSequenceData::LevelDesign> LocationSequenceData::GetLevelData(LevelInfoData levelInfo) const {
  const UpperLevelData* level = GetSubLevels(levelInfo);
  // The check for an empty list also keeps size() - 1 below from wrapping round.
  if (!level || level->SubLevels.empty() || levelInfo.SubLevel < 0) return std::nullopt;
  // With 3 sub-levels, a SubLevel of 5 uses the script at index 2, while the database row is still
  // looked up with 5.
  const size_t subLevel = std::min<size_t>(levelInfo.SubLevel, level->SubLevels.size() - 1);
  return LevelDesign{level->SubLevels[subLevel], G::dbService->GetLevelDBFrom(levelInfo)};
}
