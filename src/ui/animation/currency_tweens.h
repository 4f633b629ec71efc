// The balances as the counters show them: each lags behind the real one and counts up to it, so that rewards are seen
// arriving. A claim freezes the display, deposits, flies its icons to the counter and unfreezes.
#pragma once

#include <deque>

#include "commerce/currency/currency_operation_context.h"
#include "engine/motion/tween.h"
#include "ui/widgets/reactive_value.h"

struct CurrencyDisplayValue {
  ::CurrencyType CurrencyType{};
  ReactiveValue<int64_t> Value;
  ReactiveValue<bool> DisplayFrozen;
  ReactiveValue<bool> AnimatedNow;
  Tween Animation;
};

class CurrencyTweens {
 public:
  void DoInitialize();
  void DoTick();
  void OnCurrencyChanged(const CurrencyOperation& operation);

  // It stays at its address for as long as the game runs.
  CurrencyDisplayValue& GetOrCreateDisplayValue(CurrencyType type);
  // What a counter needs: calls `show` now and on each change, until the owner is destroyed.
  ReactiveValue<int64_t>::Unsubscriber Watch(CurrencyType type, Object* owner, std::function<void(int64_t)> show);

  void FreezeDisplayValue(CurrencyType currencyType, bool state);
  // Also holds for displays that are created later.
  void FreezeAllDisplayValue(bool state);

  // Records the present balance under an id. The oldest id's snapshots are shown in place of the balances.
  void FreezeDisplayValueSequence(const std::string& sequenceId, CurrencyType currencyType);
  void UnFreezeDisplayValueSequence(const std::string& sequenceId);
  // The snapshot that is in force for that currency.
  std::optional<int64_t> IsInSequence(CurrencyType type) const;

  // These jump to the snapshot or the balance, frozen or not. "All" is the coins, the event spa's coins and the gems.
  void ResetAllValues();
  void ResetValues(CurrencyType type) { ResetValues(GetOrCreateDisplayValue(type)); }
  void ResetValues(CurrencyDisplayValue& displayValue) const;

  void AnimateDisplayValue(CurrencyDisplayValue& displayValue, int64_t valueTo, bool skipSFX);
  static void StopTween(CurrencyDisplayValue& displayValue);

  // The currencies that are heard counting, and react to a change without waiting for the next tick.
  static bool IsCounted(CurrencyType type);

 private:
  // A snapshot of one currency's balance.
  struct SequencedValue {
    CurrencyType Type;
    int64_t Value = 0;
  };
  struct SequenceDisplayValue {
    std::string SequenceId;
    std::vector<SequencedValue> DisplayValues;  // At most one of each currency.
  };

  int64_t TargetOf(CurrencyType type) const;

  std::deque<CurrencyDisplayValue> TweenEntities;
  std::vector<SequenceDisplayValue> TweenQueueEntities;  // Oldest first.
  bool freezeAll = false;
  int32_t cachedLocationIndex = 0;
};
