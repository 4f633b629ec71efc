/*
 * Switches a gift between a claim button and a running countdown. SetUp stores the state and the
 * end time, and OnUpdate redraws the remaining time once per second until it runs out.
 */
#include "commerce/shop/timed_claim_view.h"

#include "app/g.h"
#include "engine/core/class_registry.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/time_manager.h"
#include "framework/util/time_texts.h"
#include "ui/hub/ui_root.h"
#include "ui/widgets/custom_button.h"

REGISTER_CLASS(TimedClaimView, Component);

void TimedClaimView::SetUp(const Data& data) {
  _state = data.State;
  _claimTime = data.ClaimTime;
  _claimAmount->SetText(std::to_string(data.ClaimAmount));
  _claimButton->SetActive(_state == TimeState::Claim);
  _timerArea->SetActive(_state == TimeState::Counting);
  // No current time gives this value, so the next update draws the timer even within the second
  // last drawn.
  _lastSecond = -1;
}

// When the countdown ends the hub sets the view up again, so that the gift can be claimed without reopening.
void TimedClaimView::OnUpdate() {
  if (_state != TimeState::Counting || _claimTime == DateTime()) return;
  const DateTime now = G::time->NowDateTime();
  const int64_t second = now.UnixSeconds();
  if (second == _lastSecond) return;
  _lastSecond = second;
  _timer->SetText(ToPrettySimpleTime(_claimTime - now, 0, false, false));
  if (_claimTime > now) return;
  // Set before the hub is called, since the hub's own SetUp may start a new countdown that a later
  // assignment would overwrite.
  _state = TimeState::Claim;
  G::uiRoot->SetFreeDailyGemsView();
}
