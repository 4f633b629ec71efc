/*
 * Shows on the hub badge whether a free wheel spin is ready or how long it will take. SetUp stores
 * the time of the next spin, and OnUpdate counts down to it and switches the badge to free by
 * itself. An empty NextFreeSpin means that no countdown is running.
 */
#include "events/lottery_wheel/lottery_wheel_badge.h"

#include "app/g.h"
#include "data/config/game_config.h"
#include "engine/core/class_registry.h"
#include "engine/core/frame.h"
#include "engine/motion/animator.h"
#include "engine/ui/text.h"
#include "events/lottery_wheel/lottery_wheel_handler.h"
#include "framework/copy/copy_manager.h"
#include "framework/time_manager.h"
#include "framework/util/time_texts.h"
#include "framework/util/ui_extensions.h"
#include "framework/zoq.h"
#include "ui/lobby/lobby_ui.h"
#include "ui/widgets/custom_button.h"

REGISTER_CLASS(LotteryWheelBadge, HUDView);

void LotteryWheelBadge::OnCreated() {
  openBtn->onClick.Add(this, &LotteryWheelBadge::OnOpenClicked);
  shouldShowNotif = true;
}

void LotteryWheelBadge::SetUp(const Data& data) {
  // Rebuilt from the config at each SetUp; without the clear, the entries would pile up.
  priorities.clear();
  for (const auto& entry : G::gameConfig->hudPriorityConfig.leftSideHUDPriorities) {
    priorities.push_back(entry.lotteryWheelPriority);
  }
  NextFreeSpin = data.NextTime;
  const bool free = data.State == BadgeState::Free;
  freeState->SetActive(free);
  notification->SetActive(data.Notification && shouldShowNotif);
  timerPanel->SetActive(!free);
  titleText->SetCopyKey("HUD_Wheel_Title");
  if (G::lobbyUI) G::lobbyUI->AddToLeftBadgesSortingList(Ref<HUDView>(this));
}

void LotteryWheelBadge::SetWheelReady(bool active) { TrySetBool(badgeAnim, "WheelReady", active); }

void LotteryWheelBadge::OnUpdate() {
  const auto second = static_cast<int64_t>(Frame::Time());
  // Limits the work to once per whole second and skips it when no countdown runs.
  if (second == lastSecond || NextFreeSpin == DateTime()) return;
  lastSecond = second;
  const DateTime now = G::time->NowDateTime();
  if (NextFreeSpin < now) {
    timerText->SetText("");
    timerPanel->SetActive(false);
    freeState->SetActive(true);
    notification->SetActive(shouldShowNotif);
    SetWheelReady(true);
    // Emptying the time ends the countdown, so this switch happens once and not every second.
    NextFreeSpin = {};
    return;
  }
  timerText->Write([span = NextFreeSpin - now] { return ToPrettySimpleTime(span); });
  // Armed again while counting down, so a tap silences the notification for the present free spin
  // but not for the next.
  shouldShowNotif = true;
}

void LotteryWheelBadge::OnOpenClicked() {
  Detach(G::lotteryWheelHandler->OpenLotteryWheel());
  shouldShowNotif = false;
  notification->SetActive(false);
}
