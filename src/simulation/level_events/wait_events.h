// Level events that wait for time to pass, or for the level or the game to reach a state.
#pragma once

#include "app/scenes/stage_type.h"
#include "simulation/level_events/level_event.h"
#include "simulation/stations/station_type.h"

class StationInfo;

// Both start the level, and hold the script until it is done or its time has run out.
class StartGameAction : public LevelEvent {};
class LevelEndLevelAction : public LevelEvent {};

// Waits on the level clock.
class WaitLevelAction : public LevelEvent {
 public:
  float waitTime = 0;
  FIELDS(waitTime)
};

// Waits on the game's own time, which also runs in the lobby and while the level is paused.
class DelayAction : public LevelEvent {
 public:
  float waitTime = 0;
  bool waitMapScroll = false;  // Also until the saga map has come to rest.
  FIELDS(waitTime, waitMapScroll)
};

class LikesReceivedEvent : public LevelEvent {
 public:
  int32_t likesRequired = 1;
  FIELDS(likesRequired)
};

// Waits until a customer's station, whichever it is, has reached a stage.
class StationAtStageLevelAction : public LevelEvent {
 public:
  int32_t customerIndex = 0;
  OptionalRef<StationInfo> stationType;
  int32_t stationStage = 0;
  bool requireItem = false;  // And its customer asks for an item.
  bool pauseGame = false;    // Nobody loses patience meanwhile.
  FIELDS(customerIndex, stationType, stationStage, requireItem, pauseGame)
};

class WaitForStatusEffectChangeEvent : public LevelEvent {
 public:
  StationType stationType{};
  bool waitForActiveEffectStatusEffect = false;  // Until it has an effect, instead of none.
  FIELDS(stationType, waitForActiveEffectStatusEffect)
};

class WaitForStageTypeLoaded : public LevelEvent {
 public:
  StageType type{};
  FIELDS(type)
};
