/*
 * Turns pointer events into a press animation, a click sound and the click signal. One filter,
 * shared by all buttons of this class, can hold back clicks by button name, but the press
 * animation does not consult it. An animator takes precedence over the animation player.
 */
#include "ui/widgets/custom_button.h"

#include "app/g.h"
#include "engine/core/class_registry.h"
#include "engine/motion/animation_player.h"
#include "engine/motion/animator.h"
#include "engine/ui/text.h"
#include "framework/audio/audio_player.h"

REGISTER_CLASS(CustomButton, Button);

namespace {

CustomButton::ClickFilter canClick;
const ResetHook kReset = ResetHook::For(canClick);

}  // namespace

void CustomButton::SetCanClick(ClickFilter predicate) { canClick = std::move(predicate); }

void CustomButton::SetCanClickEquals(const std::string& other) {
  // The name is captured by copy, so the filter does not depend on the caller's string staying
  // alive.
  if (!other.empty()) SetCanClick([other](const std::string& buttonName) { return buttonName == other; });
}

void CustomButton::RemoveCanClick() { canClick = nullptr; }

void CustomButton::OnPointerDown(PointerEvent& eventData) {
  if (!isDisabled && IsInteractable()) AnimateOnPointerDown();
}

// Also when it was disabled during the press, or it would stay held down.
void CustomButton::OnPointerUp(PointerEvent& eventData) { AnimateOnPointerUp(); }

void CustomButton::OnPointerClick(PointerEvent& eventData) {
  if (!Enabled() || isDisabled || !IsInteractable()) return;
  // A click that the filter refuses ends before the sound, so it is silent too.
  if (!_ignoreBlocking && canClick && !canClick(_buttonName)) return;
  if (G::audioPlayer && !ButtonSound.empty()) G::audioPlayer->PlayClip(ButtonSound, 1, 1);
  onClick();
}

// A button that is hidden under the finger never hears of the release.
void CustomButton::OnDisabled() { AnimateOnPointerUp(); }

void CustomButton::AnimateOnPointerDown() {
  if (_animator) return SetHeld(true);
  // Without an animator the press is a single clip, and the release has no flag to clear.
  if (_buttonAnimation) _buttonAnimation->Play(_customAnim.empty() ? ButtonPressAnim : _customAnim);
}

void CustomButton::AnimateOnPointerUp() {
  if (_animator) SetHeld(false);
}

void CustomButton::SetHeld(bool held) {
  _animator->SetBool(_holdAnimName.empty() ? ButtonHoldAnim : _holdAnimName, held);
}
