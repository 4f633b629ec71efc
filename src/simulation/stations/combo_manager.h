// The experimental combo, which counts every piece of work. A streak pays coins when it breaks; a milestone pays a
// boost when it is reached. The classic combo belongs to the register's queue.
#pragma once

#include "data/config/level_config.h"
#include "engine/core/object.h"

class Station;

class ComboManager {
 public:
  bool isUsingNewCombo = false;
  bool isUsingTypeMilestone = false;
  // This level's figures, for analytics.
  int getMilestoneRewardCount = 0;
  double averageCombo = 0;

  void Init();
  void InitCombo();
  bool IsComboUnlocked() const;
  bool IsComboUnlocked(int level) const { return level >= config.unlockLevel; }
  bool shouldFreezeComboTimer() const;
  int GetCurrentCombo() const { return currentCombo; }

  // The source is only there for whoever reads the call.
  void IncrementCombo(Ref<Station> station, std::string_view source);
  // The same, for players who have the new combo.
  void CountStep(Ref<Station> station, std::string_view source);
  void DoTickCombo(float dtSec);
  void BreakCombo(bool isComboCompleted = false);
  void ForceBreakCombo();
  void SetComboTimer(bool instantly);
  void GiveComboIncome(Ref<Station> station);
  int GetComboIncome() const;
  void GiveComboMilestoneReward();

 private:
  bool shouldBreakCombo() const;
  const ComboMilestoneRewardData& Milestone() const { return comboMilestoneRewardDatas.at(comboMilestoneRewardIndex); }
  void ReachMilestone();

  NewComboConfig config;
  int comboStreakRewardAmountBase = 0;
  float comboStreakRewardMultiplier = 0;
  std::vector<ComboMilestoneRewardData> comboMilestoneRewardDatas;
  size_t comboMilestoneRewardIndex = 0;  // Carries over from level to level.
  int comboMilestoneBreakNumber = 0;
  int currentCombo = 0;
  float comboBreakTimeStamp = 0;  // On the level's clock.
  bool isFTUELevel = false;
  int comboBreakCount = 0;
  double totalComboCount = 0;
};
