// The level being played.
#pragma once

#include <map>
#include <memory>

#include "meta/saga/level_info_data.h"

struct LevelDB;

class LevelDataStorage {
 public:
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

  int LevelIndex;
  LevelInfoData LevelInfo;
  bool debuffActive;
  bool DebugLevel;
  std::shared_ptr<const ::LevelDB> LevelDB;
  bool loWinStreakActive;
  bool piggyActive;
  bool loWinStreakBuffActive;
  bool isTLSSaga = false;
  bool isLastPlayedTLSLevel = false;
  bool isEndlessLevel = false;
  bool isLevelWithPreLevelExtraFromRV = false;
  bool isUsingPremiumManagerRentFromRV = false;
  bool skipTLSFtue = false;
};
