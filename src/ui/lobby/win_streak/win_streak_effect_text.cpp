/*
 * Turns a bonus kind and its value into words by filling the one tag in the localized copy.
 */
#include "ui/lobby/win_streak/win_streak_effect_text.h"

#include "engine/core/text.h"
#include "framework/copy/copy_manager.h"
#include "framework/zoq.h"

std::string WinStreakEffectText(std::string_view key, WinStreakEffectType type, double value) {
  using enum WinStreakEffectType;
  std::string tag;
  double shown = 0;
  if (type == ExtraPatienceSeconds) {
    tag = "seconds";
    shown = value;
  } else if (type == ItemStationTimeDecrease || type == ExtraIncomeMultiplier) {
    tag = "percents";
    shown = value * 100;
  }
  // The escaped braces build the tag to look for: for an income bonus of 0.25, "{percents}" is
  // replaced with "25".
  return Replace(Zoq::Copy()->GetCopy(key), fmt::format("{{{}}}", tag), Format("{0:N0}", shown));
}
