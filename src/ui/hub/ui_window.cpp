#include "ui/hub/ui_window.h"

#include "engine/core/class_registry.h"
#include "engine/motion/animator.h"

REGISTER_CLASS(UIWindow, Component);

// The first opening is never refused, so that a template may be written active.
bool UIWindow::TryBeginShow() {
  if (!IsAlive() || (!firstTimeShow && (isAnimating || Owner()->ActiveSelf()))) return false;
  firstTimeShow = false;
  isAnimating = true;
  return true;
}

Task<> UIWindow::PlayOpening(Ref<Animator> animator) {
  SetTrigger(animator, ANIM_TRIGGER_SHOW);
  co_await OnShow();
  if (animator) co_await WaitWhileActive(animator, ANIM_STATE_SHOW);
}

Task<> UIWindow::PlayClosing(Ref<Animator> animator) {
  SetTrigger(animator, ANIM_TRIGGER_HIDE);
  return animator ? WaitWhileActive(animator, ANIM_STATE_HIDE) : Task<>();
}

void UIWindow::SetTrigger(const Ref<Animator>& animator, std::string trigger) {
  if (!animator) return;
  if (!currentAnimTrigger.empty()) animator->ResetTrigger(currentAnimTrigger);
  currentAnimTrigger = std::move(trigger);
  animator->SetTrigger(currentAnimTrigger);
}

bool UIWindow::IsInState(const Ref<Animator>& animator, std::string_view state) {
  return !animator || animator->CurrentState().IsName(state);
}

Task<> UIWindow::WaitForState(Ref<Animator> animator, std::string state) {
  return Until([animator, state] { return IsInState(animator, state); }, DestroyToken());
}

Task<> UIWindow::WaitWhileActive(Ref<Animator> animator, std::string state) {
  return Until(
      [animator, state, owner = Owner()] { return IsInState(animator, state) || !owner->ActiveInHierarchy(); });
}
