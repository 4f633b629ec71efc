// The level being played: which one it is, and the conditions that it runs under. Each level gets a new one.
#pragma once

#include <map>
#include <memory>

#include "meta/saga/level_info_data.h"

struct LevelDB;

class LevelDataStorage {
 public:
  LevelDataStorage() = default;
  LevelDataStorage(LevelInfoData levelInfo, int levelIndex, std::shared_ptr<const ::LevelDB> levelDB,
                   bool inDebuffActive = false, bool inLoWinStreakActive = false, bool inPiggyActive = false,
                   bool inLoWinStreakBuffActive = false, bool debugLevel = false)
      : LevelIndex(levelIndex),
        LevelInfo(levelInfo),
        debuffActive(inDebuffActive),
        DebugLevel(debugLevel),
        LevelDB(std::move(levelDB)),
        loWinStreakActive(inLoWinStreakActive),
        piggyActive(inPiggyActive),
        loWinStreakBuffActive(inLoWinStreakBuffActive) {}
  // A level of the time-limited spa, counted from 1.
  LevelDataStorage(int level, std::shared_ptr<const ::LevelDB> levelDB)
      : LevelDataStorage({0, level - 1, 0}, level - 1, std::move(levelDB)) {
    isTLSSaga = isLastPlayedTLSLevel = true;
  }

  void AddPatienceDecayBlockTimer(float duration) { patienceDecayBlockTimer += duration; }

  int32_t LevelIndex = 0;  // Over the whole saga, from 0.
  LevelInfoData LevelInfo;
  bool debuffActive = false;  // The spa is short of upgrades, so everything is slower.
  bool DebugLevel = false;
  std::shared_ptr<const ::LevelDB> LevelDB;
  bool loWinStreakActive = false;
  bool piggyActive = false;
  bool loWinStreakBuffActive = false;
  bool isTLSSaga = false;
  bool isLastPlayedTLSLevel = false;
  bool isEndlessLevel = false;
  bool isLevelWithPreLevelExtraFromRV = false;
  bool isUsingPremiumManagerRentFromRV = false;
  bool skipTLSFtue = false;
  float patienceDecayBlockTimer = 0;                  // Seconds for which nobody loses patience.
  std::map<std::string, int> specialCustomerCounter;  // Spawned, by kind name.
};
