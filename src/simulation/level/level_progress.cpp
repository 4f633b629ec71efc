#include "simulation/level/level_progress.h"

#include "engine/core/not_built.h"

int32_t LevelProgress::TotalEarnings() const {
  NOT_BUILT();
  return {};
}

void LevelProgress::SetBaseRewardsEarned(int32_t value) { NOT_BUILT(); }

void LevelProgress::SetTipsEarned(int32_t value) { NOT_BUILT(); }

void LevelProgress::SetHappinessEarned(int32_t value) { NOT_BUILT(); }

void LevelProgress::SetComboBonusEarned(int32_t value) { NOT_BUILT(); }

void LevelProgress::SetVipRichBonusEarned(int32_t value) { NOT_BUILT(); }

void LevelProgress::SetWinningStreakEarned(int32_t value) { NOT_BUILT(); }

int64_t LevelProgress::MaxTarget() const {
  NOT_BUILT();
  return {};
}

auto LevelProgress::GetObjectiveResultAndGoal(const WinCondition& winCondition) const -> ObjectiveResult {
  NOT_BUILT();
  return {};
}

void LevelProgress::OnCustomerCheckOut(int cashEarned, int tipEarned) { NOT_BUILT(); }

void LevelProgress::OnCustomerPaid(int cashEarned, int winStreakCashEarned) { NOT_BUILT(); }

void LevelProgress::OnComboIncomeCollected(int income) { NOT_BUILT(); }

void LevelProgress::OnVipRichBonusCollected(int income) { NOT_BUILT(); }

void LevelProgress::OnIncrementComboStreak(int currentCombo) { NOT_BUILT(); }

void LevelProgress::InitFailSafeRequests(bool failSafe) { NOT_BUILT(); }
