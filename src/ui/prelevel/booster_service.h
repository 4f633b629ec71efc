// The boosters that are active in the running level, and the rules for buying, spending and recommending them.
#pragma once

#include "commerce/currency/player_currency.h"
#include "engine/core/date_time.h"
#include "meta/saga/level_info_data.h"
#include "ui/prelevel/boost.h"

ENUM(BoosterStatus, Locked, Available, Unavailable, Selected, Infinite);
ENUM(BoosterResult, Success, NotEnough);

struct BoosterHint {
  std::string HintText;
  Boost Type = Boost::None;
};

class BoosterService {
 public:
  void OnPlayerDataLoaded();
  void Reset() { ClearActiveBoosters(); }

  // --- In a level. An unlimited booster is active without being spent.
  bool IsBoosterActive(Boost boost) const;
  bool HasInfiniteBooster(Boost boost) const;
  DateTime GetInfiniteBoosterEnd(Boost boost) const;
  // 1 for a booster that the design table lacks.
  float GetBoosterEffectMultiplier(Boost boost) const;
  // Tries each, and is true when all were spent.
  bool TryActivateBoosters(const std::vector<Boost>& boosts);
  bool TryActivateBooster(Boost boost);
  bool DEBUGTryActiveBooster(Boost boost);
  void ClearActiveBoosters() { activeBooster.clear(); }

  // --- Before a level
  bool IsBoosterUnlocked(Boost boost) const;
  int GetUnlockLevel(Boost boost) const;
  BoosterResult TryBuyBooster(PlayerCurrency cost, PlayerCurrency bought, Boost boost);
  static std::string GetBoosterDescription(Boost boost, bool locked, int unlocksAt);

  // --- The boosters of a level's first play, to which its next plays adjust their pace
  bool TrySetFirstPlayBoosters(LevelInfoData level);
  bool FirstLevelWasStartedWithBoost(LevelInfoData level, const std::vector<Boost>& boosts) const;
  bool FirstLevelWasStartedWithBoost(LevelInfoData level, Boost boost) const {
    return FirstLevelWasStartedWithBoost(level, std::vector{boost});
  }
  bool IsSpawnAdjustmentByBoostValid(LevelInfoData level) const;

  // --- The hint. A loss without the recommended booster makes a level's counter odd, and the hint makes it even.
  Boost GetRecommendedBooster(LevelInfoData level) const;
  void TryIncreaseLossWithoutRecommendedBooster(LevelInfoData level);
  void ResetLevelFailedBoosters(LevelInfoData level);
  // Counts the hint as given.
  std::optional<BoosterHint> CanShowBoosterHint(LevelInfoData level);
  void BoosterHintShown();

  std::vector<Boost> DEBUGForceActivateBooster;

 private:
  std::vector<Boost> activeBooster;
};
