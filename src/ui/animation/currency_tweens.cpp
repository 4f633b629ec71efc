/*
 * Keeps a shown value for each currency asked about, which follows the player's balance by
 * counting up to it. A change of balance can start a count at once, and the tick starts one for a
 * display that is neither frozen nor moving and differs from its target. That target is the
 * balance, unless the sequence at the front of the queue holds a snapshot of the currency. Killing
 * a count sets its display to the target of that moment.
 */
#include "ui/animation/currency_tweens.h"

#include "app/g.h"
#include "commerce/currency/player_currency_service.h"
#include "engine/motion/tweens.h"
#include "framework/audio/audio_player.h"
#include "meta/saga/saga_map_service.h"

namespace {

constexpr float kCountSeconds = 1;
constexpr std::array kCountedCurrencies = {CurrencyType::Coins, CurrencyType::CoinsTLS, CurrencyType::Gems};

int64_t BalanceOf(CurrencyType type) { return G::playerCurrencyService->GetCount(type); }

// Tweens the fraction and not the amount, which a float cannot hold above 2^24.
Tween CountUp(ReactiveValue<int64_t>& shown, int64_t to) {
  // The starting value is captured once, as the tween is made: from 100 to 350, the fraction 0.5
  // shows 225. The last step sets the end itself, so no rounding remains.
  return Tweens::Value(nullptr, 0, 1, kCountSeconds, [&shown, from = shown.Value(), to](double fraction) {
    shown.Set(fraction >= 1 ? to : from + static_cast<int64_t>(static_cast<double>(to - from) * fraction));
  });
}

}  // namespace

bool CurrencyTweens::IsCounted(CurrencyType type) { return std::ranges::count(kCountedCurrencies, type) > 0; }

void CurrencyTweens::DoInitialize() { cachedLocationIndex = G::sagaMapService->sagaMapId; }

void CurrencyTweens::DoTick() {
  // By index, because an observer may ask for a new display.
  for (size_t index = 0; index < TweenEntities.size(); ++index) {
    CurrencyDisplayValue& display = TweenEntities[index];
    if (display.DisplayFrozen) {
      // A freeze does not pause a count halfway: the kill handler puts the value at its target,
      // where the frozen display then stays.
      Tween(display.Animation).Kill();
      continue;
    }
    if (display.Animation) continue;
    const int64_t target = TargetOf(display.CurrencyType);
    if (target == display.Value) continue;

    // Each spa has its own coins, and moving to another one is no reward.
    const int32_t location = G::sagaMapService->sagaMapId;
    AnimateDisplayValue(display, target, std::exchange(cachedLocationIndex, location) != location);
  }
}

void CurrencyTweens::OnCurrencyChanged(const CurrencyOperation& operation) {
  const CurrencyType type = operation.Currency.type;
  CurrencyDisplayValue& display = GetOrCreateDisplayValue(type);
  // A frozen or sequenced display is left to the tick. The optional is tested for being there and
  // not for its number, so a snapshot of 0 holds the count back too.
  if (IsCounted(type) && !display.DisplayFrozen && !IsInSequence(type))
    AnimateDisplayValue(display, BalanceOf(type), false);
}

CurrencyDisplayValue& CurrencyTweens::GetOrCreateDisplayValue(CurrencyType type) {
  const auto found = std::ranges::find(TweenEntities, type, &CurrencyDisplayValue::CurrencyType);
  if (found != TweenEntities.end()) return *found;

  // A running count and its kill handler keep references to their display, so elements must keep
  // their addresses when another is added here.
  CurrencyDisplayValue& display = TweenEntities.emplace_back();
  display.CurrencyType = type;
  // A display first asked for during a freeze of all of them starts out frozen as well.
  display.DisplayFrozen.Set(freezeAll);
  return display;
}

ReactiveValue<int64_t>::Unsubscriber CurrencyTweens::Watch(CurrencyType type, Object* owner,
                                                           std::function<void(int64_t)> show) {
  ReactiveValue<int64_t>& shown = GetOrCreateDisplayValue(type).Value;
  // Called before the next line moves the function away, and it gives the view a number without
  // waiting for a change.
  show(shown);
  return shown.Subscribe(owner, std::move(show));
}

void CurrencyTweens::FreezeDisplayValue(CurrencyType currencyType, bool state) {
  GetOrCreateDisplayValue(currencyType).DisplayFrozen.Set(state);
}

void CurrencyTweens::FreezeAllDisplayValue(bool state) {
  freezeAll = state;
  for (size_t index = 0; index < TweenEntities.size(); ++index) TweenEntities[index].DisplayFrozen.Set(state);
}

void CurrencyTweens::FreezeDisplayValueSequence(const std::string& sequenceId, CurrencyType currencyType) {
  auto sequence = std::ranges::find(TweenQueueEntities, sequenceId, &SequenceDisplayValue::SequenceId);
  if (sequence == TweenQueueEntities.end()) sequence = TweenQueueEntities.insert(sequence, {sequenceId});
  auto& snapshots = sequence->DisplayValues;
  const auto snapshot = std::ranges::find(snapshots, currencyType, &SequencedValue::Type);
  if (snapshot == snapshots.end())
    snapshots.push_back({currencyType, BalanceOf(currencyType)});
  else
    snapshot->Value = BalanceOf(currencyType);
}

void CurrencyTweens::UnFreezeDisplayValueSequence(const std::string& sequenceId) {
  std::erase_if(TweenQueueEntities, [&](const auto& sequence) { return sequence.SequenceId == sequenceId; });
}

std::optional<int64_t> CurrencyTweens::IsInSequence(CurrencyType type) const {
  // Only the front sequence sets targets, and new ones join at the back. With coins at 100 in the
  // front one, 150 in the next and a balance of 200, the target is 100, then 150 once the first is
  // released, then 200.
  if (TweenQueueEntities.empty()) return std::nullopt;
  const auto& snapshots = TweenQueueEntities.front().DisplayValues;
  const auto snapshot = std::ranges::find(snapshots, type, &SequencedValue::Type);
  return snapshot == snapshots.end() ? std::nullopt : std::optional(snapshot->Value);
}

int64_t CurrencyTweens::TargetOf(CurrencyType type) const { return IsInSequence(type).value_or(BalanceOf(type)); }

// A display that a claim holds keeps its value: a window that opens meanwhile, as the lobby does when the shop closes
// on a purchase, must not count it up before the claim's icons land.
void CurrencyTweens::ResetAllValues() {
  for (const CurrencyType type : kCountedCurrencies) {
    CurrencyDisplayValue& displayValue = GetOrCreateDisplayValue(type);
    if (!displayValue.DisplayFrozen.Value()) ResetValues(displayValue);
  }
}

void CurrencyTweens::ResetValues(CurrencyDisplayValue& displayValue) const {
  displayValue.Value.Set(TargetOf(displayValue.CurrencyType));
}

void CurrencyTweens::AnimateDisplayValue(CurrencyDisplayValue& displayValue, int64_t valueTo, bool skipSFX) {
  // The old count has to go before the new one is stored, because its kill handler clears
  // Animation and AnimatedNow.
  Tween(displayValue.Animation).Kill();
  displayValue.AnimatedNow.Set(true);
  const Sequence sequence = Tweens::NewSequence().AppendInterval(0);
  displayValue.Animation = sequence;

  if (!skipSFX && IsCounted(displayValue.CurrencyType)) {
    sequence.OnStart([] { G::audioPlayer->PlayClip(AudioType::gem_counting); });
    sequence.OnComplete([] { G::audioPlayer->PlayClip(AudioType::single_gem); });
  }
  sequence.OnKill([this, &displayValue] {
    StopTween(displayValue);
    ResetValues(displayValue);
  });

  // Only a rise is counted, and a fall is set at once. Large neighbours can be equal as floats, so
  // a step from 16777216 to 16777217 is also set without counting.
  if (static_cast<float>(valueTo) > static_cast<float>(displayValue.Value.Value())) {
    sequence.Append(CountUp(displayValue.Value, valueTo));
  } else {
    displayValue.Value.Set(valueTo);
  }
}

void CurrencyTweens::StopTween(CurrencyDisplayValue& displayValue) {
  displayValue.Animation = {};
  displayValue.AnimatedNow.Set(false);
}
