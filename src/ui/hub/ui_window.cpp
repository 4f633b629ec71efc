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
  AddAnimState(ANIM_STATE_SHOW);
  SetTrigger(animator, ANIM_TRIGGER_SHOW);
  // A window shown inside a frame, after the animators' pass, would be drawn that frame in whatever pose it had on
  // enabling, whole and opaque, and jump back to its opening's start in the next: it takes the opening's first pose
  // now. Shown before the pass, the pass goes on from that pose by the frame's time, as it did from the enabled one.
  if (animator && animator->IsActiveAndEnabled()) animator->Advance(0);
  co_await OnShow();
  if (animator) co_await WaitWhileActive(animator, ANIM_STATE_SHOW);
}

Task<> UIWindow::PlayClosing(Ref<Animator> animator) {
  AddAnimState(ANIM_STATE_HIDE);
  SetTrigger(animator, ANIM_TRIGGER_HIDE);
  return animator ? WaitWhileActive(animator, ANIM_STATE_HIDE) : Task<>();
}

void UIWindow::SetTrigger(const Ref<Animator>& animator, std::string trigger) {
  if (!animator) return;
  if (!currentAnimTrigger.empty()) animator->ResetTrigger(currentAnimTrigger);
  currentAnimTrigger = std::move(trigger);
  animator->SetTrigger(currentAnimTrigger);
}

void UIWindow::AddAnimState(const std::string& state) {
  if (!animHash.contains(state)) animHash.emplace(state, Animator::StringToHash(state));
}

// A state asked about before it was added is hashed on the spot, which gives the same answer.
bool UIWindow::IsInState(const Ref<Animator>& animator, std::string_view state) const {
  if (!animator) return true;
  const auto found = animHash.find(std::string(state));
  const int32_t hash = found != animHash.end() ? found->second : Animator::StringToHash(state);
  return animator->CurrentState().shortNameHash == hash;
}

Task<> UIWindow::WaitForState(Ref<Animator> animator, std::string state) {
  AddAnimState(state);
  return Until([self = Ref<UIWindow>(this), animator, state] { return self->IsInState(animator, state); },
               DestroyToken());
}

Task<> UIWindow::WaitWhileActive(Ref<Animator> animator, std::string state) {
  return Until([self = Ref<UIWindow>(this), animator, state, owner = Owner()] {
    return self->IsInState(animator, state) || !owner->ActiveInHierarchy();
  });
}
