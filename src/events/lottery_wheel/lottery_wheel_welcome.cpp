/*
 * Wires the two buttons: opening the wheel hides the popup without LobbyDequeue, which the wheel's
 * own Close calls later, while closing calls it at once.
 */
#include "events/lottery_wheel/lottery_wheel_welcome.h"

#include "app/g.h"
#include "app/signals/f.h"
#include "engine/core/class_registry.h"
#include "engine/motion/animator.h"
#include "events/lottery_wheel/lottery_wheel_handler.h"
#include "ui/widgets/custom_button.h"

REGISTER_CLASS(LotteryWheelWelcome, UIPopup);

void LotteryWheelWelcome::OnCreated() {
  openBtn->onClick.Add(this, [this] {
    Detach(G::lotteryWheelHandler->OpenLotteryWheel());
    Detach(Hide());
  });
  closeBtn->onClick.Add(this, [this] {
    Detach(Hide());
    F::LobbyDequeue();
  });
}
