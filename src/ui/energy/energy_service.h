// Lives and their timed refill.
#pragma once

#include "commerce/currency/currency_operation_context.h"
#include "engine/core/task.h"
#include "meta/saga/level_info_data.h"

class EnergyService {
 public:
  void DoTick() { NOT_BUILT(); }
  void Reset() { NOT_BUILT(); }
  void OnCurrencyChanged(const CurrencyOperation& operation) { NOT_BUILT(); }
  void OnLevelEnded(LevelInfoData levelInfo, bool levelPassed) { NOT_BUILT(); }
};
