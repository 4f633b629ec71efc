// A level's place in the saga. All three numbers count from 0.
#pragma once

#include "engine/core/fields.h"

// Identifies a sub-level by value, so that it can be compared, hashed as a map key and printed.
// Equals can ignore the sub-level to ask whether two places share a level, and ToString adds 1 to
// each number: {0, 4, 2} gives level_1_5_3.
struct LevelInfoData {
  int32_t Location = 0;
  int32_t Level = 0;
  int32_t SubLevel = 0;
  FIELDS(Location, Level, SubLevel)

  bool operator==(const LevelInfoData&) const = default;
  bool Equals(const LevelInfoData& other, bool subLevel = true) const {
    return Location == other.Location && Level == other.Level && (!subLevel || SubLevel == other.SubLevel);
  }
  std::string ToString() const { return fmt::format("level_{}_{}_{}", Location + 1, Level + 1, SubLevel + 1); }
};

template <>
struct std::hash<LevelInfoData> {
  size_t operator()(const LevelInfoData& info) const {
    // Location 1, level 2, sub-level 3 gives (1021 + 2) * 7 + 3 = 7164. Different places may share
    // a hash; operator== then tells them apart.
    return (size_t(info.Location) * 1021 + info.Level) * 7 + info.SubLevel;
  }
};
