// Level events that wait for time to pass, or for the level or the game to reach a state.
#pragma once

#include "app/scenes/stage_type.h"
#include "simulation/level_events/level_event.h"
#include "simulation/stations/station_type.h"

class StationInfo;

// --- What the controllers read

// Starts the level, and holds the script until it is done or its time has run out.
class IStartGameAction : public virtual ILevelEvent {};
// The same wait, for a script that starts the level earlier.
class ILevelEndLevelAction : public virtual ILevelEvent {};

// Waits on the level clock, once it runs.
class IWaitLevelAction : public virtual ILevelEvent {
 public:
  virtual float WaitTime() const = 0;
};

// Waits on the game's own time, which also runs in the lobby and while the level is paused.
class IDelayAction : public virtual ILevelEvent {
 public:
  virtual float WaitTime() const = 0;
  virtual bool WaitMapScroll() const = 0;  // Also until the saga map has come to rest.
};

class ILikesReceivedEvent : public virtual ILevelEvent {
 public:
  virtual int32_t LikesRequired() const = 0;
};

// Waits until a customer's station, whichever it is, has reached a stage.
class IStationAtStageLevelAction : public virtual ILevelEvent {
 public:
  virtual int32_t CustomerIndex() const = 0;
  virtual bool PauseGame() const = 0;    // Nobody loses patience meanwhile.
  virtual bool RequireItem() const = 0;  // And its customer asks for an item.
  virtual int32_t StationStage() const = 0;
  virtual ::StationType StationType() const = 0;
};

class IWaitForStatusEffectChangeEvent : public virtual ILevelEvent {
 public:
  virtual ::StationType StationType() const = 0;
  virtual bool WaitForActiveEffect() const = 0;  // Until the kind has an effect, instead of none.
};

// Until that stage is the current one and nothing is loading.
class IWaitForStageTypeLoaded : public virtual ILevelEvent {
 public:
  virtual StageType Type() const = 0;
};

// --- As scripts write them

class StartGameAction : public LevelEvent, public IStartGameAction {};
class LevelEndLevelAction : public LevelEvent, public ILevelEndLevelAction {};

class WaitLevelAction : public LevelEvent, public IWaitLevelAction {
 public:
  float WaitTime() const override { return waitTime; }

  float waitTime = 0;
  FIELDS(waitTime)
};

class DelayAction : public LevelEvent, public IDelayAction {
 public:
  float WaitTime() const override { return waitTime; }
  bool WaitMapScroll() const override { return waitMapScroll; }

  float waitTime = 0;
  bool waitMapScroll = false;
  FIELDS(waitTime, waitMapScroll)
};

class LikesReceivedEvent : public LevelEvent, public ILikesReceivedEvent {
 public:
  int32_t LikesRequired() const override { return likesRequired; }

  int32_t likesRequired = 1;
  FIELDS(likesRequired)
};

class StationAtStageLevelAction : public LevelEvent, public IStationAtStageLevelAction {
 public:
  int32_t CustomerIndex() const override { return customerIndex; }
  bool PauseGame() const override { return pauseGame; }
  bool RequireItem() const override { return requireItem; }
  int32_t StationStage() const override { return stationStage; }
  ::StationType StationType() const override;

  int32_t customerIndex = 0;
  OptionalRef<StationInfo> stationType;
  int32_t stationStage = 0;
  bool requireItem = false;
  bool pauseGame = false;
  FIELDS(customerIndex, stationType, stationStage, requireItem, pauseGame)
};

class WaitForStatusEffectChangeEvent : public LevelEvent, public IWaitForStatusEffectChangeEvent {
 public:
  ::StationType StationType() const override { return stationType; }
  bool WaitForActiveEffect() const override { return waitForActiveEffectStatusEffect; }

  ::StationType stationType{};
  bool waitForActiveEffectStatusEffect = false;
  FIELDS(stationType, waitForActiveEffectStatusEffect)
};

class WaitForStageTypeLoaded : public LevelEvent, public IWaitForStageTypeLoaded {
 public:
  StageType Type() const override { return type; }

  StageType type{};
  FIELDS(type)
};

// --- Made in code

class NewStartGameAction : public PlainLevelEvent, public IStartGameAction {};
class NewLevelEndLevelAction : public PlainLevelEvent, public ILevelEndLevelAction {};

class NewWaitLevelAction : public PlainLevelEvent, public IWaitLevelAction {
 public:
  float WaitTime() const override { return waitTime; }

  float waitTime = 0;
};

class NewLikesReceivedEvent : public PlainLevelEvent, public ILikesReceivedEvent {
 public:
  int32_t LikesRequired() const override { return likesRequired; }

  int32_t likesRequired = 0;
};

class NewStationAtStageLevelAction : public PlainLevelEvent, public IStationAtStageLevelAction {
 public:
  int32_t CustomerIndex() const override { return customerIndex; }
  bool PauseGame() const override { return pauseGame; }
  bool RequireItem() const override { return requireItem; }
  int32_t StationStage() const override { return stationStage; }
  ::StationType StationType() const override { return stationType; }

  int32_t customerIndex = 0;
  int32_t stationStage = 0;
  bool requireItem = false;
  ::StationType stationType{};
  bool pauseGame = false;
};
