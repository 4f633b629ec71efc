// The running totals and the outcome of one level. Each level gets a new one.
#pragma once

#include <map>

#include "simulation/level/win_condition.h"

ENUM(LevelState, Preparing, Running, WaitingForFailureResolve, Done);

struct ExitedCustomer {
  float patience = 0;  // 0 or less for one who left unserved.
  int32_t spawnIndex = 0;
  int32_t customerId = 0;
};

struct ObjectiveResult {
  int64_t currentAmount = 0;
  int64_t goalAmount = 0;
};

class LevelProgress {
 public:
  // --- Earnings. Each change raises its signal with the new total.
  int32_t BaseRewardsEarned() const { return baseRewardsEarned; }
  int32_t TipsEarned() const { return tipsEarned; }
  int32_t HappinessEarned() const { return happinessEarned; }
  int32_t ComboBonusEarned() const { return comboBonusEarned; }
  int32_t VipRichBonusEarned() const { return vipRichBonusEarned; }
  int32_t WinningStreakEarned() const { return winningStreakEarned; }
  int32_t TotalEarnings() const;
  void SetBaseRewardsEarned(int32_t value);
  void SetTipsEarned(int32_t value);
  void SetHappinessEarned(int32_t value);
  void SetComboBonusEarned(int32_t value);
  void SetVipRichBonusEarned(int32_t value);
  void SetWinningStreakEarned(int32_t value);

  int32_t ServedCustomers() const { return std::ssize(ServedCustomerPatience); }
  int32_t ServedCustomersExtra() const { return std::ssize(ServedCustomerPatienceExtra); }
  // The goal of a DynamicMoney level, fixed when first read.
  int64_t MaxTarget() const;
  ObjectiveResult GetObjectiveResultAndGoal(const WinCondition& winCondition) const;

  void OnCustomerCheckOut(int cashEarned, int tipEarned);
  void OnCustomerPaid(int cashEarned, int winStreakCashEarned);
  void OnComboIncomeCollected(int income);
  void OnVipRichBonusCollected(int income);
  void OnIncrementComboStreak(int currentCombo);
  void IncrementComboEarnedDict(int comboNumber) { ++comboEarnedDict[comboNumber]; }
  void OnGameStarted() { LevelState = ::LevelState::Running; }
  void OnFillUpCustomerPatience() { LostRequestCount = 0; }
  void OnContinuePlay() { HasDiscardedItem = false; }
  void InitFailSafeRequests(bool failSafe);

  ::LevelState LevelState = ::LevelState::Preparing;
  bool LevelPassed = false;
  int32_t StarsToShow = 0;
  std::optional<WinConstraints> FailedConstraint;
  int32_t FailSafeRequests = 0;
  bool HasDiscardedItem = false;
  int32_t Likes = 0;
  int32_t LostRequestCount = 0;
  int32_t TotalCustomers = 0;
  std::vector<ExitedCustomer> ExitedCustomers;
  std::vector<float> ServedCustomerPatience;
  std::vector<float> ServedCustomerPatienceExtra;  // Of those served after extra customers were bought.

  // --- Read only by the analytics
  std::map<int32_t, int32_t> comboEarnedDict;  // How often each combo was reached.
  int32_t comboStreakMaxCombo = 0;
  int32_t managerServedCustomerCount = 0;
  int32_t customersMoved = 0;
  int32_t customersServiced = 0;
  int32_t customersServicedGreen = 0;
  int32_t customersServicedYellow = 0;
  int32_t customersServicedRed = 0;
  int32_t customersPatienceLevelLose = 0;
  int32_t itemCollected = 0;
  int32_t itemServed = 0;
  int32_t itemDiscarded = 0;

 private:
  int32_t baseRewardsEarned = 0;
  int32_t tipsEarned = 0;
  int32_t happinessEarned = 0;
  int32_t comboBonusEarned = 0;
  int32_t vipRichBonusEarned = 0;
  int32_t winningStreakEarned = 0;
  static constexpr int64_t kTargetNotRead = -1;
  mutable int64_t maxTarget = kTargetNotRead;
};
