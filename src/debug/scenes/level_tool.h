// The level designers' tool: one chosen saga level played with chosen station upgrades, every other upgrade at
// nothing. It plays on a copy of the player's progress, kept in a store of its own beside the game's, so that neither
// its upgrades nor anything the level then earns reach the player's save; leaving it restarts the game on the
// player's own.
#pragma once

#include <string>
#include <vector>

#include "data/save/user_data.h"
#include "engine/core/task.h"
#include "simulation/stations/station_task_type.h"
#include "simulation/stations/station_type.h"

struct DebugStationUpgrade {
  StationType stationType{};
  StationTaskType taskType{};
  int32_t groupIndex = 0;
  int32_t level = 0;
  FIELDS(stationType, taskType, groupIndex, level)
};

class LevelTool {
 public:
  static constexpr const char* kFolderName = "level_tool";

  int32_t targetLevel = 1;
  int32_t targetSublevel = 1;
  std::vector<DebugStationUpgrade> debugStationUpgrades;
  bool debuffActive = false;

  // "Massage:Massage:1:3; Facial:Facial:0:2", each station type, task, upgrade group and level; false, with the list
  // as it was, when any part does not read.
  bool ReadUpgrades(const std::string& text);
  std::string UpgradesText() const;

  bool IsRunning() const { return running; }
  // The player's save is written first; from then on the game saves to the tool's own store.
  Task<void> FirstLoad();
  // Back to the player's store, and the game starts again on it.
  Task<void> Leave();

 private:
  void ForceUpgrades(int location);

  bool running = false;
  UserData playerRecord;  // As it was written before the tool began.
};
