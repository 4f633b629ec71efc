#include "presentation/hud/helper_button.h"

#include "engine/core/not_built.h"

Task<bool> HelperButton::Show() {
  NOT_BUILT();
  return {};
}

Task<bool> HelperButton::Hide(bool forceHide, bool animate) {
  NOT_BUILT();
  return {};
}

void HelperButton::OnClick() { NOT_BUILT(); }

void HelperButton::UpdateVisualState() { NOT_BUILT(); }

void HelperButton::OnCurrencyChanged(const PlayerCurrency& afterOperation) { NOT_BUILT(); }

void HelperButton::OpenOutOfHelperPopup() { NOT_BUILT(); }

void HelperButton::OnCreated() { NOT_BUILT(); }

void HelperButton::OnUpdate() { NOT_BUILT(); }

bool HelperButton::HasTimedEffect() const {
  NOT_BUILT();
  return {};
}

void HelperButton::SetEffectRunning(bool running) { NOT_BUILT(); }

Task<> HelperButton::CountDownInfinite(DateTime endTime) {
  NOT_BUILT();
  return {};
}
