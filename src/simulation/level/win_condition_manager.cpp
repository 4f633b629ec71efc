#include "simulation/level/win_condition_manager.h"

#include "engine/core/not_built.h"

#include "engine/core/class_registry.h"

REGISTER_CLASS(WinConditionManager, Component);

void WinConditionManager::OnLastCustomerDespawned() { NOT_BUILT(); }

void WinConditionManager::OnTimeRanOut() { NOT_BUILT(); }

void WinConditionManager::CheckIfConstraintsFailed() { NOT_BUILT(); }

void WinConditionManager::RequestLost() { NOT_BUILT(); }

void WinConditionManager::OnInventoryItemModified(const ItemData& itemData, ItemModifyType type) { NOT_BUILT(); }

void WinConditionManager::OnDebugVictory(bool victory) { NOT_BUILT(); }

bool WinConditionManager::CheckIfWinConditionComplete() {
  NOT_BUILT();
  return {};
}

auto WinConditionManager::FindBrokenConstraint() const -> std::optional<WinConstraints> {
  NOT_BUILT();
  return {};
}

bool WinConditionManager::CheckIfLevelHasTargetCondition(WinType winType) const {
  NOT_BUILT();
  return {};
}

Task<> WinConditionManager::TryEndLevel() {
  NOT_BUILT();
  return {};
}

void WinConditionManager::ChangeLevelEndState(bool ended) { NOT_BUILT(); }

void WinConditionManager::EndLevel(bool levelFailed) { NOT_BUILT(); }

void WinConditionManager::ResetStats() { NOT_BUILT(); }

Task<> WinConditionManager::DebugEndLevel() {
  NOT_BUILT();
  return {};
}

Task<> WinConditionManager::ContinueOrFail(WinType failure) {
  NOT_BUILT();
  return {};
}
