/*
 * Adds up what a level earns and measures it against the win condition. Customer payments and
 * collected bonuses arrive as gains, are added to the stored total and go through its setter. The
 * setters take whole totals, so handing one a bare gain would wipe out what came before. Each
 * setter stores before it signals, so a listener that reads the total back finds the new value.
 * GetObjectiveResultAndGoal pairs the total that a win condition asks for with its goal.
 */
#include "simulation/level/level_progress.h"

#include "app/g.h"
#include "app/signals/f.h"
#include "commerce/currency/currency_type.h"
#include "commerce/currency/player_currency_service.h"
#include "meta/saga/saga_map_service.h"
#include "simulation/level/level_data_storage.h"
#include "simulation/level/win_service.h"

namespace {

constexpr int kFailSafeRequests = 2;

}  // namespace

// Happiness is left out, since it is an objective of its own and not money.
int32_t LevelProgress::TotalEarnings() const {
  return baseRewardsEarned + tipsEarned + winningStreakEarned + comboBonusEarned + vipRichBonusEarned;
}

void LevelProgress::SetBaseRewardsEarned(int32_t value) {
  baseRewardsEarned = value;
  // Carries the base rewards alone: with 50 of base and 20 of tips it sends 50, not 70.
  F::MoneyChanged(value);
}

void LevelProgress::SetTipsEarned(int32_t value) {
  tipsEarned = value;
  F::TipsChanged(value);
}

void LevelProgress::SetHappinessEarned(int32_t value) {
  happinessEarned = value;
  F::HappinessChanged(value);
}

void LevelProgress::SetComboBonusEarned(int32_t value) {
  comboBonusEarned = value;
  F::ComboBonusEarnedChanged(value);
}

void LevelProgress::SetVipRichBonusEarned(int32_t value) {
  vipRichBonusEarned = value;
  F::VipRichBonusEarnedChanged(value);
}

void LevelProgress::SetWinningStreakEarned(int32_t value) {
  winningStreakEarned = value;
  F::WinningStreakEarnedChanged(value);
}

int64_t LevelProgress::MaxTarget() const {
  // A value of -1 marks the target as unread. Once it is read, later changes in the saga service
  // no longer move this level's goal.
  if (maxTarget == kTargetNotRead) maxTarget = G::sagaMapService->GetLevelDynamicTarget(G::levelDataStorage->LevelInfo);
  return maxTarget;
}

ObjectiveResult LevelProgress::GetObjectiveResultAndGoal(const WinCondition& winCondition) const {
  const int goal =
      WinService::CalculateGoal(winCondition, G::playerCurrencyService->GetCount(CurrencyType::Gems, 0, 0));
  switch (winCondition.winType) {
    case WinType::Tips: return {tipsEarned, goal};
    case WinType::Money: return {TotalEarnings(), goal};
    case WinType::DynamicMoney: return {TotalEarnings(), MaxTarget()};
    case WinType::Happiness: return {happinessEarned, goal};
    case WinType::Customers: return {ServedCustomers(), goal};
    case WinType::Likes: return {Likes, goal};
    default: return {0, goal};
  }
}

// Signals twice, money first, so a listener to MoneyChanged still reads the old tips.
void LevelProgress::OnCustomerCheckOut(int cashEarned, int tipEarned) {
  SetBaseRewardsEarned(baseRewardsEarned + cashEarned);
  SetTipsEarned(tipsEarned + tipEarned);
}

void LevelProgress::OnCustomerPaid(int cashEarned, int winStreakCashEarned) {
  SetBaseRewardsEarned(baseRewardsEarned + cashEarned);
  SetWinningStreakEarned(winningStreakEarned + winStreakCashEarned);
}

void LevelProgress::OnComboIncomeCollected(int income) { SetComboBonusEarned(comboBonusEarned + income); }

void LevelProgress::OnVipRichBonusCollected(int income) { SetVipRichBonusEarned(vipRichBonusEarned + income); }

// Keeps the highest combo only and raises no signal: combos of 3, 5 and 2 leave 5.
void LevelProgress::OnIncrementComboStreak(int currentCombo) {
  comboStreakMaxCombo = std::max(comboStreakMaxCombo, currentCombo);
}

void LevelProgress::InitFailSafeRequests(bool failSafe) { FailSafeRequests = failSafe ? kFailSafeRequests : 0; }
