#include "presentation/hud/customer_status_buff_timer_ui.h"

#include "engine/core/not_built.h"

Task<> CustomerStatusBuffTimerUI::Setup(CustomerStatusEffectType buff, float duration) {
  NOT_BUILT();
  return {};
}

void CustomerStatusBuffTimerUI::Reset() { NOT_BUILT(); }

Task<bool> CustomerStatusBuffTimerUI::Show() {
  NOT_BUILT();
  return {};
}

void CustomerStatusBuffTimerUI::OnUpdate() { NOT_BUILT(); }

void CustomerStatusBuffTimerUI::FlyFromStage() { NOT_BUILT(); }
