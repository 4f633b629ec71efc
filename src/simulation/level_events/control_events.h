// Level events that steer the level: each acts once, and is done in the same frame. What one switches stays switched.
#pragma once

#include "simulation/level_events/level_event.h"
#include "simulation/stations/station_type.h"
#include "ui/in_level/helper.h"

class StationInfo;

class InstantEvent : public LevelEvent {
 public:
  virtual void Apply() const = 0;
};

// Brings the next spawn forward, also while spawning is off. The customer does not exist yet when this is done.
class SpawnNextCustomer : public InstantEvent {
 public:
  void Apply() const override;
};

class SpawnAndAssignNextCustomer : public InstantEvent {
 public:
  void Apply() const override;

  StationType assignStation{};
  bool setPatience = false;
  float patience = 0;
  FIELDS(assignStation, setPatience, patience)
};

class ToggleCustomerSpawning : public InstantEvent {
 public:
  void Apply() const override;

  bool enableSpawning = true;
  FIELDS(enableSpawning)
};

class SetTappableLevelAction : public InstantEvent {
 public:
  void Apply() const override;

  std::vector<Ref<StationInfo>> stationTypes;
  bool tappable = false;
  FIELDS(stationTypes, tappable)
};

class ToggleGamePause : public InstantEvent {
 public:
  void Apply() const override;

  bool pause = true;
  FIELDS(pause)
};

class ToggleInfinitePatience : public InstantEvent {
 public:
  void Apply() const override;

  bool infinitePatience = true;
  bool freezePatience = false;
  FIELDS(infinitePatience, freezePatience)
};

class ToggleTimeFreeze : public InstantEvent {
 public:
  void Apply() const override;

  bool freezeTimer = true;
  FIELDS(freezeTimer)
};

class ToggleInputBlocker : public InstantEvent {
 public:
  void Apply() const override;

  bool blockInput = true;
  FIELDS(blockInput)
};

class TrackTutorialEvent : public InstantEvent {
 public:
  void Apply() const override;

  std::string missionType;
  std::string stepName;
  FIELDS(missionType, stepName)
};

class AddHelperLevelAction : public InstantEvent {
 public:
  void Apply() const override;

  Helper helperType{};
  int32_t amount = 0;
  FIELDS(helperType, amount)
};

// Stops the first interaction station of a type, or lets them all work again and forces them on or off.
class InteractionStationToggleEvent : public InstantEvent {
 public:
  void Apply() const override;

  StationType stationType{};
  bool stopFunction = false;
  bool active = false;
  FIELDS(stationType, stopFunction, active)
};
