// Lets the currency displays lag behind the real balances.
#pragma once

#include "commerce/currency/currency_operation_context.h"
#include "engine/core/task.h"

class CurrencyTweens {
 public:
  void DoInitialize() { NOT_BUILT(); }
  void DoTick() { NOT_BUILT(); }
  void ResetAllValues() { NOT_BUILT(); }
  void OnCurrencyChanged(const CurrencyOperation& operation) { NOT_BUILT(); }
  void FreezeDisplayValue(CurrencyType currencyType, bool state) { NOT_BUILT(); }
  void FreezeAllDisplayValue(bool state) { NOT_BUILT(); }
};
