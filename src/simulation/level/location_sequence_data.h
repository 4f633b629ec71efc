// The order of the saga: its spas, their levels, and each level's sub-levels.
#pragma once

#include "engine/content/asset.h"
#include "meta/saga/level_info_data.h"

class LevelData;
struct LevelDB;

struct UpperLevelData {
  std::vector<Ref<LevelData>> SubLevels;
  FIELDS(SubLevels)
};

class LocationLevelData : public Asset {
 public:
  int32_t startingLevelIndex = 0;  // The level that opens this spa.
  int32_t locationIndex = 0;
  std::vector<UpperLevelData> UpperLevels;
  bool isTimeLimitedSpa = false;
  FIELDS(startingLevelIndex, locationIndex, UpperLevels, isTimeLimitedSpa)

  void UpdateLevelData(std::vector<UpperLevelData> newData) { UpperLevels = std::move(newData); }
};

// Outside the saga every lookup gives 0 or nothing.
class LocationSequenceData : public Asset {
 public:
  struct LevelDesign {
    Ref<LevelData> levelData;
    std::shared_ptr<const LevelDB> levelDB;
  };

  std::vector<Ref<LocationLevelData>> Locations;
  FIELDS(Locations)

  int GetLocationMax() const { return static_cast<int>(Locations.size()); }  // A count.
  int GetMaxLevelAmount() const;
  const std::vector<UpperLevelData>* GetLocationLevels(int locationIndex) const;
  int GetLocationTotalLevels(int locationIndex) const;
  const UpperLevelData* GetSubLevels(LevelInfoData levelInfo) const;
  uint8_t GetSubLevelAmount(LevelInfoData levelInfo) const;
  // The last sub-level's script stands in for later ones.
  std::optional<LevelDesign> GetLevelData(LevelInfoData levelInfo) const;
};
