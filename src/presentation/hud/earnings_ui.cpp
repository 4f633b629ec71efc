/*
 * Rolls a shown number up to the level's total earnings along an easing curve, and keeps a second,
 * plain total in step. UpdateEarningsText merely stamps the time; OnUpdate measures from that
 * stamp and writes the text.
 */
#include "presentation/hud/earnings_ui.h"

#include "app/g.h"
#include "engine/core/class_registry.h"
#include "engine/core/frame.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/ui/text.h"
#include "framework/copy/copy_manager.h"
#include "presentation/level_lookups.h"
#include "simulation/level/level_progress.h"

REGISTER_CLASS(EarningsUI, Component);
REGISTER_CLASS(EndGameEarningsUI, Component);

void EarningsUI::OnCreated() {
  if (!easing.keys.empty() && (easing.keys.front().y != 0 || easing.keys.back().y != 1)) {
    Log::Error("Scrolling numbers easing curve needs to start at 0 and end at 1 to display correct values");
  }
}

void EarningsUI::UpdateEarningsText() { valueChangeTime = Frame::Time(); }

void EarningsUI::OnUpdate() {
  const int target = G::levelProgress->TotalEarnings();
  // The number never runs backwards: a total that drops leaves the text as it was.
  if (CurrentValue >= target) return;
  const float elapsed = InverseLerp(0, scrollDuration, static_cast<float>(Frame::Time() - valueChangeTime));
  // The running tally starts each step from the value already shown. The end screen measures from
  // 0, so a curve value of 0.5 with a total of 200 shows 100.
  const float from = endScreen ? 0 : static_cast<float>(CurrentValue);
  CurrentValue = std::min(target, static_cast<int>(Lerp(from, static_cast<float>(target), easing.Evaluate(elapsed))));
  earnings->SetText(CopyUtil::Format(CopyText("Earnings"), "earnings-component.CurrentValue", CurrentValue));
}

// The end screen's total is the same English words in every language, unlike the running tally's copy text.
void EndGameEarningsUI::OnUpdate() { text->SetText(Format("Earnings: {0}", G::levelProgress->TotalEarnings())); }
