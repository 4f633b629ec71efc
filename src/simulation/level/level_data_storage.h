// The level being played.
#pragma once

#include "engine/core/task.h"
#include "meta/saga/level_info_data.h"

class LevelDataStorage {
 public:
  LevelInfoData LevelInfo;
  bool isTLSSaga = false;
};
