// Offers to continue a level whose goal has just failed, and waits for the player's answer.
#pragma once

#include "engine/core/task.h"
#include "meta/saga/level_info_data.h"
#include "simulation/level/win_condition.h"

class NearMissHandler {
 public:
  // True when the level goes on, with the continue applied.
  Task<bool> TryHandleNearMiss(LevelInfoData levelInfo, int levelIndex, WinType winType);
  void OnNearMissResolved(bool isPurchased, bool isRV);
  // An offer still open is dropped unanswered.
  void OnLevelAbandoned();

  bool isTryingToHandle = false;

 private:
  // False when there is nothing left to offer.
  static Task<bool> OpenOffer(LevelInfoData levelInfo, int levelIndex, WinType winType);

  CancellationSource offerLifetime;
  bool nearMissResolved = false;
  bool purchased = false;
  bool usedRV = false;
};
