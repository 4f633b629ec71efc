// Decides when and how a level ends, and keeps its stars up to date meanwhile.
#pragma once

#include "engine/scene/component.h"
#include "simulation/level/win_condition.h"

struct ItemData;
enum class ItemModifyType : int32_t;

class WinConditionManager : public Component {
 public:
  // --- What may end a level
  void OnLastCustomerDespawned();
  void OnTimeRanOut();
  void CheckIfConstraintsFailed();
  void RequestLost();
  void OnInventoryItemModified(const ItemData& itemData, ItemModifyType type);
  void OnDebugVictory(bool victory);

  // Also awards the stars, and tells the timer that the objective is reached. Else gives the objective that failed.
  bool CheckIfWinConditionComplete(std::optional<WinCondition>& failedWinCondition);
  bool CheckIfWinConditionComplete();
  // Else gives the first constraint that is broken.
  bool CheckIfWinConstraintsComplete(std::optional<WinConstraints>& failedWinConstraint) const;
  bool CheckIfWinConstraintsComplete() const { return !FindBrokenConstraint(); }
  std::optional<WinConstraints> FindBrokenConstraint() const;
  bool CheckIfLevelHasTargetCondition(WinType winType) const;

  // Passes the level if its objective is reached, even with a constraint broken; else offers to continue first.
  Task<> TryEndLevel();
  void ChangeLevelEndState(bool ended);
  void EndLevel(bool levelFailed);
  void ResetStats();

 private:
  Task<> DebugEndLevel();
  Task<> ContinueOrFail(WinType failure);
};
