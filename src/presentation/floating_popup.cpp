/*
 * Drives the popup through animator triggers, with waits tied to its destroy token.
 */
#include "presentation/floating_popup.h"

#include "engine/core/class_registry.h"
#include "engine/motion/animator.h"

REGISTER_CLASS(FloatingPopup, Component);

namespace {
constexpr float kSecondsShown = 2;
}

void FloatingPopup::ResetAnimation() { animator->SetTrigger("Reset"); }

Task<> FloatingPopup::Appear(std::string trigger) {
  co_await Delay(kAppearDelay, DestroyToken());
  animator->SetTrigger(trigger);
}

// Destroys the owner about 2.1 seconds after the call: 0.1 before the trigger, 2 after it.
Task<> FloatingPopup::AppearThenVanish() {
  co_await Appear();
  co_await Delay(kSecondsShown, DestroyToken());
  Destroy(Owner());
}
