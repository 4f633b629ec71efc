#include "simulation/level/win_service.h"

#include "engine/core/not_built.h"

bool WinService::IsWinCondition(WinType winType) {
  NOT_BUILT();
  return {};
}

bool WinService::IsFailSafe(const WinCondition& winCondition) {
  NOT_BUILT();
  return {};
}

int WinService::CalculateGoal(const WinCondition& winCondition, int64_t gemAmount, int64_t difficultyRating) {
  NOT_BUILT();
  return {};
}

bool WinService::CheckSuccess(const WinCondition& winCondition, const LevelProgress& levelProgress, int goal) {
  NOT_BUILT();
  return {};
}

bool WinService::ConstraintMet(const WinConstraints& constraints, const LevelProgress& levelProgress) {
  NOT_BUILT();
  return {};
}

auto WinService::GetGoalFixData(WinType winType) -> GoalFixData {
  NOT_BUILT();
  return {};
}

std::string WinService::Goal(WinType winType) {
  NOT_BUILT();
  return {};
}

std::string WinService::ShortGoal(WinType winType, int goal) {
  NOT_BUILT();
  return {};
}

std::string WinService::ShortGoal(const WinConstraints& constraint) {
  NOT_BUILT();
  return {};
}

std::string WinService::GoalDescription(WinType winType, int goal) {
  NOT_BUILT();
  return {};
}

std::string WinService::GoalDescription(const WinConstraints& constraint) {
  NOT_BUILT();
  return {};
}

std::string WinService::FailMessage(WinType winType, const std::optional<WinConstraints>& constraint) {
  NOT_BUILT();
  return {};
}

std::string WinService::GetFixTitle(WinType winType) {
  NOT_BUILT();
  return {};
}

std::string WinService::GetDescription(const LevelProgress& progress) {
  NOT_BUILT();
  return {};
}

std::string WinService::GetLocalizationWinConstraintValue(const WinConstraints& constraint, bool isInLevel) {
  NOT_BUILT();
  return {};
}

std::string WinService::GetTutorialKey(GoalFixType type) {
  NOT_BUILT();
  return {};
}

std::string WinService::GetFixIconKey(WinType winType, bool isRV) {
  NOT_BUILT();
  return {};
}

std::string WinService::GetIconKey(WinType winType) {
  NOT_BUILT();
  return {};
}

std::string WinService::GetIconKey(WinType winType, int sagaMapId) {
  NOT_BUILT();
  return {};
}
