// The lottery wheel's badge in the lobby's left column, shown once the wheel is unlocked.
#include "app/g.h"
#include "events/lottery_wheel/lottery_wheel_badge.h"
#include "events/lottery_wheel/lottery_wheel_service.h"
#include "events/lottery_wheel/lottery_wheel_state.h"
#include "ui/lobby/lobby_ui.h"

// Redraws the lottery wheel's badge from the wheel service, and does so again, with a fresh sort
// of the left column, when the wheel reports WheelDone. A locked wheel's badge is both hidden and
// taken off the sorting list.
void LobbyUI::SetLotteryWheelBadge() {
  if (!wheelBadge) return;
  const LotteryWheelService& wheel = *G::lotteryWheelService;
  if (!wheel.IsLotteryWheelUnlocked()) {
    wheelBadge->Owner()->SetActive(false);
    RemoveFromLeftBadgesSortingList(Ref<HUDView>(wheelBadge.Get()));
    return;
  }
  wheelBadge->Owner()->SetActive(true);
  const bool free = wheel.HaveFreeSpin();
  wheelBadge->SetWheelReady(free);
  using State = LotteryWheelBadge::BadgeState;
  wheelBadge->SetUp(
      {.State = free ? State::Free : State::None, .Notification = free, .NextTime = wheel.GetNextFreeSpinTime()});
}

void LobbyUI::OnWheelStateChange(LotteryWheelState state) {
  // Other states leave the badge untouched, so the free-spin flag and the next free time are not
  // read again in mid-spin.
  if (state != LotteryWheelState::WheelDone) return;
  SetLotteryWheelBadge();
  SortLeftBadges();
}
