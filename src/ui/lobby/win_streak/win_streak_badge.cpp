/*
 * Keeps the old streak's badge and teaser working as components while Setup switches their owners
 * off. The badge's timer text is written on creation and then about once a second, with a zero
 * time span.
 */
#include "ui/lobby/win_streak/win_streak_badge.h"

#include "engine/core/class_registry.h"
#include "engine/core/date_time.h"
#include "engine/core/frame.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/util/time_texts.h"
#include "ui/widgets/custom_button.h"

REGISTER_CLASS(WinStreakBadge, Component);
REGISTER_CLASS(WinStreakBadgeTeaser, Component);

namespace {

constexpr float kTimerRefreshSeconds = 1;

}  // namespace

// The old streak has no end time to count down to, so its badge shows none once a second.
void WinStreakBadge::OnCreated() {
  timerText->Write([] { return ToPrettySimpleTime(TimeSpan()); });
}

void WinStreakBadge::Setup() { Owner()->SetActive(false); }

void WinStreakBadge::RefreshBadge() {
  lastPoint = 0;
  fill->fillAmount = 0;
  progress->SetText("-");
}

void WinStreakBadge::OnUpdate() {
  dtBuffer += Frame::DeltaTime();
  if (dtBuffer < kTimerRefreshSeconds) return;
  // One second is subtracted instead of resetting to 0, so the remainder carries over: 0.98 + 0.05
  // gives 1.03, which writes the text and keeps 0.03.
  dtBuffer -= kTimerRefreshSeconds;
  timerText->Write([] { return ToPrettySimpleTime(TimeSpan()); });
}

void WinStreakBadgeTeaser::Setup() {
  buttonText->SetCopyKey("HUD_Event_New");
  Owner()->SetActive(false);
}
