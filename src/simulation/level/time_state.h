// The state of the level clock. Times are in seconds.
#pragma once

#include "engine/core/fields.h"
#include "engine/core/object.h"

ENUM(PauseType, None, Regular, Tutorial);

struct TimeState {
  float ExtraLevelTime = 0;          // Bought with a continue.
  bool IncrementLevelTimer = false;  // The clock counts.
  float LevelMaxTime = 0;            // 0 in an untimed level.
  float LevelTimer = 0;              // Time played, which runs on during a freeze.
  bool GamePaused = false;
  bool HasStarted = false;
  float LevelEndTime = 0;
  float LevelFreezeTime = 0;       // Freeze still to run.
  float LevelFreezeAddedTime = 0;  // All freezes of this level; they lengthen the limit.
  ::PauseType PauseType = ::PauseType::None;
  bool TimeRanOut = false;
};
