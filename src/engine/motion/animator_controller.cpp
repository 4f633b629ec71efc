#include "engine/motion/animator_controller.h"

#include "engine/core/not_built.h"

void AnimatorController::OnLoaded() { NOT_BUILT(); }

int AnimatorController::StateIndex(std::string_view name) const {
  NOT_BUILT();
  return {};
}

int AnimatorController::ParameterIndex(std::string_view name) const {
  NOT_BUILT();
  return {};
}

void AnimatorController::PrepareState(int index) { NOT_BUILT(); }

void AnimatorController::AddRoutes(const AnimatorTransition& transition) { NOT_BUILT(); }

int AnimatorController::RequireState(const std::string& name) const {
  NOT_BUILT();
  return {};
}

auto AnimatorController::ParseCondition(std::string_view text) -> Condition {
  NOT_BUILT();
  return {};
}
