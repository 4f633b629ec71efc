// The level that a pre-level window presents, and the booster that it starts with.
#pragma once

#include "meta/saga/level_info_data.h"
#include "ui/prelevel/boost.h"

struct PrelevelViewData {
  ::LevelInfoData LevelInfoData;
  Boost BoosterType = Boost::None;
};
