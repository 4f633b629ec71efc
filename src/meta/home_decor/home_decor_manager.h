// The player's houses and their furniture.
#pragma once

#include "data/save/home_decor_data.h"
#include "engine/core/task.h"

class HomeDecorManager {
 public:
  HouseInfoData currentOpenedRoom;
  std::string GetFurnitureId(int32_t furnitureIndex) const;
  void DoInitialize() { NOT_BUILT(); }
  void OnPlayerDataLoaded(const std::string& loadedDataAppVersion) { NOT_BUILT(); }
  bool starChanged = false;
};
