#include "events/win_streak/reward_tooltip_popup.h"

#include "engine/core/class_registry.h"
#include "engine/core/frame.h"
#include "engine/input/input.h"
#include "ui/widgets/base_tooltip_view.h"

REGISTER_CLASS(RewardTooltipPopup, UIPopup);

namespace {

constexpr float kTooltipSeconds = 3;
constexpr float kAfterReleaseSeconds = 0.25f;

}  // namespace

void RewardTooltipPopup::ShowTooltip(const Ref<BaseTooltipView>& tooltipToShow) {
  HideTooltips();
  if (!tooltipToShow) return;
  tooltipToShow->ShowTooltip([this](Ref<BaseTooltipView> shown) { currentShowTooltip = std::move(shown); });
  touchAnywhereRoutine = TouchAnywhereToHide();
}

void RewardTooltipPopup::HideTooltips() {
  touchAnywhereRoutine.Stop();
  for (const Ref<BaseTooltipView>& tooltip : Tooltips()) {
    if (tooltip) tooltip->HideTooltip(true);
  }
  currentShowTooltip = nullptr;
}

// The press and the release are waited for one after the other, so the tap that closes the tooltip does not also
// reach what lies under it; the timer runs through both.
Routine RewardTooltipPopup::TouchAnywhereToHide() {
  float timer = kTooltipSeconds;
  while (!Input::PointerPressed() && timer > 0) {
    timer -= Frame::DeltaTime();
    co_await NextFrame();
  }
  while (!Input::PointerReleased() && timer > 0) {
    timer -= Frame::DeltaTime();
    co_await NextFrame();
  }
  co_await Delay(kAfterReleaseSeconds);
  if (currentShowTooltip) currentShowTooltip->HideTooltip(false);
  currentShowTooltip = nullptr;
}
