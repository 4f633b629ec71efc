#include "engine/motion/animator.h"

class Pose {};
#include "engine/core/not_built.h"

Animator::Animator() { NOT_BUILT(); }

Animator::~Animator() { NOT_BUILT(); }

void Animator::SetController(Ref<AnimatorController> value) { NOT_BUILT(); }

void Animator::SetTrigger(std::string_view name) { NOT_BUILT(); }

void Animator::ResetTrigger(std::string_view name) { NOT_BUILT(); }

void Animator::SetBool(std::string_view name, bool value) { NOT_BUILT(); }

void Animator::SetInteger(std::string_view name, int value) { NOT_BUILT(); }

void Animator::SetFloat(std::string_view name, float value) { NOT_BUILT(); }

float Animator::GetFloat(std::string_view name) const {
  NOT_BUILT();
  return {};
}

bool Animator::HasParameter(std::string_view name) const {
  NOT_BUILT();
  return {};
}

auto Animator::CurrentState(int layer) const -> AnimatorStateInfo {
  NOT_BUILT();
  return {};
}

bool Animator::IsInState(std::string_view name) const {
  NOT_BUILT();
  return {};
}

bool Animator::HasState(std::string_view name) const {
  NOT_BUILT();
  return {};
}

bool Animator::IsInTransition(int layer) const {
  NOT_BUILT();
  return {};
}

float Animator::LengthOf(std::string_view name) const {
  NOT_BUILT();
  return {};
}

void Animator::Play(std::string_view state, float normalizedTime) { NOT_BUILT(); }

void Animator::Rebind() { NOT_BUILT(); }

void Animator::Advance(float seconds) { NOT_BUILT(); }

void Animator::OnEnabled() { NOT_BUILT(); }

void Animator::OnDisabled() { NOT_BUILT(); }

auto Animator::Slot(std::string_view name) -> Parameter& {
  NOT_BUILT();
  static Parameter none{};
  return none;
}

void Animator::Begin() { NOT_BUILT(); }

void Animator::Rewind() { NOT_BUILT(); }

void Animator::Enter(size_t layer, int state, float blend) { NOT_BUILT(); }

bool Animator::TakeRoute(size_t layer) {
  NOT_BUILT();
  return {};
}

void Animator::AdvanceLayer(size_t layer, float seconds) { NOT_BUILT(); }

void Animator::ApplyPose(float seconds) { NOT_BUILT(); }
