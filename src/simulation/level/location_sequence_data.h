// The order of the spa locations.
#pragma once

#include "engine/content/asset.h"
#include "engine/core/task.h"

class LocationLevelData;

class LocationSequenceData : public Asset {
 public:
  int32_t GetLocationMax() const;
  std::vector<Ref<LocationLevelData>> Locations;
};
