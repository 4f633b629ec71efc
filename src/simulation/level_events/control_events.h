// Level events that steer the level: each acts once, and is done in the same frame. What one switches stays switched.
#pragma once

#include <set>

#include "simulation/level_events/level_event.h"
#include "simulation/stations/station_type.h"
#include "ui/in_level/helper.h"

// A declaration is enough here, as the header only holds references to it; the source file
// includes the full type.
class StationInfo;

// --- What the controllers read

// Brings the next spawn forward, also while spawning is off. The customer does not exist yet when this is done.
class ISpawnNextCustomer : public virtual ILevelEvent {};

// The same, and seats the customer at the first station of a kind, as if dragged there.
class ISpawnAndAssignNextCustomer : public virtual ILevelEvent {
 public:
  virtual StationType AssignStation() const = 0;  // None for nowhere.
  // Handed to the customer factory together with SetPatience, which says whether this number was
  // chosen.
  virtual float Patience() const = 0;
  virtual bool SetPatience() const = 0;
};

// Turns spawning on or off until another such event. The two spawning events above work in either
// state.
class IToggleCustomerSpawning : public virtual ILevelEvent {
 public:
  virtual bool EnableSpawning() const = 0;
};

// Opens or closes stations to taps by type. An empty set of types changes nothing.
class ISetTappableLevelAction : public virtual ILevelEvent {
 public:
  // Returned by value, because the scripted event has no stored set to refer to and puts one
  // together for the call.
  virtual std::set<StationType> StationTypes() const = 0;
  virtual bool Tappable() const = 0;
};

// A pause of the tutorial kind.
class IToggleGamePause : public virtual ILevelEvent {
 public:
  virtual bool Pause() const = 0;
};

// Two separate switches in one event: InfinitePatience goes to the level data service,
// FreezePatience to the tutorial state. Neither can be left out, so give both the value they
// should have afterwards.
class IToggleInfinitePatience : public virtual ILevelEvent {
 public:
  virtual bool InfinitePatience() const = 0;
  virtual bool FreezePatience() const = 0;  // Nobody's patience runs down.
};

// Stops the level clock.
class IToggleTimeFreeze : public virtual ILevelEvent {
 public:
  // False lets the clock go again.
  virtual bool FreezeTimer() const = 0;
};

// The tutorial's touch blocker, which takes every touch.
class IToggleInputBlocker : public virtual ILevelEvent {
 public:
  virtual bool BlockInput() const = 0;
};

// Reports a step of a lesson. Nothing without a mission.
class ITrackTutorialEvent : public virtual ILevelEvent {
 public:
  // Refers to a string inside the event, so it must not be kept beyond the event's life.
  virtual const std::string& MissionType() const = 0;
  virtual const std::string& StepName() const = 0;
};

// Gives the player helpers during a lesson. The controller knows RestorePatience and Freeze.
class IAddHelperLevelAction : public virtual ILevelEvent {
 public:
  virtual ::Helper Helper() const = 0;
  virtual int32_t Amount() const = 0;
};

// Stops the first interaction station of a type, or lets them all work again and forces them on or off.
class IInteractionStationToggleEvent : public virtual ILevelEvent {
 public:
  virtual ::StationType StationType() const = 0;
  // When true, Active has no effect, as the controller returns right after stopping a station.
  virtual bool StopFunction() const = 0;
  virtual bool Active() const = 0;
};

// --- As scripts write them

class SpawnNextCustomer : public LevelEvent, public ISpawnNextCustomer {};

class SpawnAndAssignNextCustomer : public LevelEvent, public ISpawnAndAssignNextCustomer {
 public:
  StationType AssignStation() const override { return assignStation; }
  float Patience() const override { return patience; }
  bool SetPatience() const override { return setPatience; }

  StationType assignStation{};
  bool setPatience = false;
  float patience = 0;
  // Lists the members open to scripts, so a new setting belongs here as well as among the members.
  FIELDS(assignStation, setPatience, patience)
};

class ToggleCustomerSpawning : public LevelEvent, public IToggleCustomerSpawning {
 public:
  bool EnableSpawning() const override { return enableSpawning; }

  // On by default: a script that names the event without settings turns spawning on.
  // NewToggleCustomerSpawning starts from the opposite value.
  bool enableSpawning = true;
  FIELDS(enableSpawning)
};

class SetTappableLevelAction : public LevelEvent, public ISetTappableLevelAction {
 public:
  std::set<StationType> StationTypes() const override;
  bool Tappable() const override { return tappable; }

  // May hold empty references and several stations of one type; StationTypes() drops the former
  // and merges the latter.
  std::vector<Ref<StationInfo>> stationTypes;
  // Without a value, the event closes the listed stations to taps.
  bool tappable = false;
  FIELDS(stationTypes, tappable)
};

class ToggleGamePause : public LevelEvent, public IToggleGamePause {
 public:
  bool Pause() const override { return pause; }

  // The bare event pauses; the one that resumes must say false.
  bool pause = true;
  FIELDS(pause)
};

class ToggleInfinitePatience : public LevelEvent, public IToggleInfinitePatience {
 public:
  bool InfinitePatience() const override { return infinitePatience; }
  bool FreezePatience() const override { return freezePatience; }

  // With both defaults, the event makes patience infinite and at the same time ends any freeze of
  // patience.
  bool infinitePatience = true;
  bool freezePatience = false;
  FIELDS(infinitePatience, freezePatience)
};

class ToggleTimeFreeze : public LevelEvent, public IToggleTimeFreeze {
 public:
  bool FreezeTimer() const override { return freezeTimer; }

  // The bare event stops the clock, so a script needs a second one with false to restart it.
  bool freezeTimer = true;
  FIELDS(freezeTimer)
};

class ToggleInputBlocker : public LevelEvent, public IToggleInputBlocker {
 public:
  bool BlockInput() const override { return blockInput; }

  // Blocks by default. A lesson that leaves out the later event with false leaves the blocker
  // switched on.
  bool blockInput = true;
  FIELDS(blockInput)
};

class TrackTutorialEvent : public LevelEvent, public ITrackTutorialEvent {
 public:
  const std::string& MissionType() const override { return missionType; }
  const std::string& StepName() const override { return stepName; }

  // While this is empty the controller reports nothing, even if stepName is filled in.
  std::string missionType;
  std::string stepName;
  FIELDS(missionType, stepName)
};

class AddHelperLevelAction : public LevelEvent, public IAddHelperLevelAction {
 public:
  ::Helper Helper() const override { return helperType; }
  int32_t Amount() const override { return amount; }

  ::Helper helperType{};
  // Has to be written along with the kind, or the deposit is for 0 helpers.
  int32_t amount = 0;
  FIELDS(helperType, amount)
};

class InteractionStationToggleEvent : public LevelEvent, public IInteractionStationToggleEvent {
 public:
  ::StationType StationType() const override { return stationType; }
  bool StopFunction() const override { return stopFunction; }
  bool Active() const override { return active; }

  ::StationType stationType{};
  // With both flags left at false, all stations of the type are released and then forced off. To
  // have them running, set active as well.
  bool stopFunction = false;
  bool active = false;
  FIELDS(stationType, stopFunction, active)
};

// --- Made in code

class NewSpawnNextCustomer : public PlainLevelEvent, public ISpawnNextCustomer {};

// Holds the same settings as the scripted event, but has no FIELDS because code sets the members
// directly. Both versions answer through the same interface.
class NewSpawnAndAssignNextCustomer : public PlainLevelEvent, public ISpawnAndAssignNextCustomer {
 public:
  StationType AssignStation() const override { return assignStation; }
  float Patience() const override { return patience; }
  bool SetPatience() const override { return setPatience; }

  StationType assignStation{};
  bool setPatience = false;
  float patience = 0;
};

class NewToggleCustomerSpawning : public PlainLevelEvent, public IToggleCustomerSpawning {
 public:
  bool EnableSpawning() const override { return enableSpawning; }

  // Off by default, unlike the scripted event, so a new instance stops spawning unless it is set.
  bool enableSpawning = false;
};

class NewSetTappableLevelAction : public PlainLevelEvent, public ISetTappableLevelAction {
 public:
  std::set<StationType> StationTypes() const override { return stationTypes; }
  bool Tappable() const override { return tappable; }

  // Holds the types themselves, so there are no station references to resolve and no empty ones to
  // skip.
  std::set<StationType> stationTypes;
  bool tappable = false;
};

class NewToggleGamePause : public PlainLevelEvent, public IToggleGamePause {
 public:
  bool Pause() const override { return pause; }

  // A new instance resumes the game; code that wants a pause must set this to true.
  bool pause = false;
};

class NewToggleInfinitePatience : public PlainLevelEvent, public IToggleInfinitePatience {
 public:
  bool InfinitePatience() const override { return infinitePatience; }
  bool FreezePatience() const override { return freezePatience; }

  // Left as they are, these two values end both infinite patience and the freeze, where the bare
  // scripted event would turn infinite patience on.
  bool infinitePatience = false;
  bool freezePatience = false;
};

class NewTrackTutorialEvent : public PlainLevelEvent, public ITrackTutorialEvent {
 public:
  const std::string& MissionType() const override { return missionType; }
  const std::string& StepName() const override { return stepName; }

  // Must be filled in for a report to be sent, as with the scripted event.
  std::string missionType;
  std::string stepName;
};
