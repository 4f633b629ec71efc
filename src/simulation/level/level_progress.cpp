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

int32_t LevelProgress::TotalEarnings() const {
  return baseRewardsEarned_ + tipsEarned_ + winningStreakEarned_ + comboBonusEarned_ + vipRichBonusEarned_;
}

void LevelProgress::SetBaseRewardsEarned(int32_t value) {
  baseRewardsEarned_ = value;
  F::MoneyChanged(value);
}

void LevelProgress::SetTipsEarned(int32_t value) {
  tipsEarned_ = value;
  F::TipsChanged(value);
}

void LevelProgress::SetHappinessEarned(int32_t value) {
  happinessEarned_ = value;
  F::HappinessChanged(value);
}

void LevelProgress::SetComboBonusEarned(int32_t value) {
  comboBonusEarned_ = value;
  F::ComboBonusEarnedChanged(value);
}

void LevelProgress::SetVipRichBonusEarned(int32_t value) {
  vipRichBonusEarned_ = value;
  F::VipRichBonusEarnedChanged(value);
}

void LevelProgress::SetWinningStreakEarned(int32_t value) {
  winningStreakEarned_ = value;
  F::WinningStreakEarnedChanged(value);
}

int64_t LevelProgress::MaxTarget() const {
  if (!maxTarget_) maxTarget_ = G::sagaMapService->GetLevelDynamicTarget(G::levelDataStorage->LevelInfo);
  return *maxTarget_;
}

ObjectiveResult LevelProgress::GetObjectiveResultAndGoal(const WinCondition& winCondition) const {
  const int goal =
      WinService::CalculateGoal(winCondition, G::playerCurrencyService->GetCount(CurrencyType::Gems, 0, 0));
  switch (winCondition.winType) {
    case WinType::Tips: return {tipsEarned_, goal};
    case WinType::Money: return {TotalEarnings(), goal};
    case WinType::DynamicMoney: return {TotalEarnings(), MaxTarget()};
    case WinType::Happiness: return {happinessEarned_, goal};
    case WinType::Customers: return {ServedCustomers(), goal};
    case WinType::Likes: return {Likes, goal};
    default: return {0, goal};
  }
}

void LevelProgress::OnCustomerCheckOut(int cashEarned, int tipEarned) {
  SetBaseRewardsEarned(baseRewardsEarned_ + cashEarned);
  SetTipsEarned(tipsEarned_ + tipEarned);
}

void LevelProgress::OnCustomerPaid(int cashEarned, int winStreakCashEarned) {
  SetBaseRewardsEarned(baseRewardsEarned_ + cashEarned);
  SetWinningStreakEarned(winningStreakEarned_ + winStreakCashEarned);
}

void LevelProgress::OnComboIncomeCollected(int income) { SetComboBonusEarned(comboBonusEarned_ + income); }

void LevelProgress::OnVipRichBonusCollected(int income) { SetVipRichBonusEarned(vipRichBonusEarned_ + income); }

void LevelProgress::OnIncrementComboStreak(int currentCombo) {
  comboStreakMaxCombo = std::max(comboStreakMaxCombo, currentCombo);
}

void LevelProgress::InitFailSafeRequests(bool failSafe) { FailSafeRequests = failSafe ? kFailSafeRequests : 0; }
