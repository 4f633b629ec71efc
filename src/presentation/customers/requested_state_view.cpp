#include "presentation/customers/requested_state_view.h"

#include "engine/core/not_built.h"

void RequestedStateView::UpdateRequestedIcon(Ref<Sprite> sprite) { NOT_BUILT(); }

void RequestedStateView::UpdateEffectIcon(Ref<Sprite> sprite) { NOT_BUILT(); }

void RequestedStateView::SetHappinessActive(bool active) { NOT_BUILT(); }

void RequestedStateView::ToggleDistractedByToddler(bool flag) { NOT_BUILT(); }

void RequestedStateView::SetOutlineColor(Color color) { NOT_BUILT(); }

auto RequestedStateView::SetBlinkRed(bool flag, float duration, std::optional<Color> color) -> Tween {
  NOT_BUILT();
  return {};
}

auto RequestedStateView::SetBlink(bool flag) -> Tween {
  NOT_BUILT();
  return {};
}

void RequestedStateView::AnimateEffectIconBlink(const std::string& statusName) { NOT_BUILT(); }
