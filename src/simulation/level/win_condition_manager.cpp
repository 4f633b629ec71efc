/*
 * Brings the different ways a level can finish to one ending. The last customer leaving, the clock
 * running out and a broken constraint all lead to TryEndLevel, which halts the level, judges
 * objective and constraints, and then ends it or awaits an offer to continue. The verdict goes
 * into the shared G::levelProgress, whose LevelState also turns away a second ending. Results must
 * be stored there before F::LevelCompleted is raised.
 */
#include "simulation/level/win_condition_manager.h"

#include "app/g.h"
#include "app/game_support.h"
#include "app/signals/f.h"
#include "engine/core/class_registry.h"
#include "presentation/hud/hud_presentation_factory.h"
#include "presentation/hud/level_timer_ui.h"
#include "services/tracking/tracking_handler.h"
#include "simulation/level/game_state.h"
#include "simulation/level/level_data_service.h"
#include "simulation/level/level_data_storage.h"
#include "simulation/level/level_progress.h"
#include "simulation/level/win_service.h"
#include "simulation/staff/inventory_state.h"
#include "ui/near_miss/near_miss_handler.h"

REGISTER_CLASS(WinConditionManager, Component);

namespace {

constexpr int kStarsForGoal = 3;

}  // namespace

void WinConditionManager::OnLastCustomerDespawned() { Detach(TryEndLevel()); }

void WinConditionManager::OnTimeRanOut() { Detach(TryEndLevel()); }

void WinConditionManager::CheckIfConstraintsFailed() {
  if (!CheckIfWinConstraintsComplete()) Detach(TryEndLevel());
}

void WinConditionManager::RequestLost() {
  // Counted before the check, because the LostRequest constraint reads this count: with a value of
  // 3, the third lost request breaks it.
  ++G::levelProgress->LostRequestCount;
  CheckIfConstraintsFailed();
}

void WinConditionManager::OnInventoryItemModified(const ItemData&, ItemModifyType type) {
  if (type != ItemModifyType::Discard) return;
  G::levelProgress->HasDiscardedItem = true;
  CheckIfConstraintsFailed();
}

void WinConditionManager::OnDebugVictory(bool victory) {
  // A forced defeat still goes through the offer to continue. A forced victory skips the checks,
  // so StarsToShow stays as it was.
  if (!victory) return Detach(DebugEndLevel());
  ChangeLevelEndState(true);
  EndLevel(false);
}

bool WinConditionManager::CheckIfWinConditionComplete() {
  std::optional<WinCondition> failedWinCondition;
  return CheckIfWinConditionComplete(failedWinCondition);
}

bool WinConditionManager::CheckIfWinConditionComplete(std::optional<WinCondition>& failedWinCondition) {
  failedWinCondition.reset();
  const auto winCondition = G::levelDataService->CurrentWinCondition();
  // False with failedWinCondition left empty means that the level has no objective; TryEndLevel
  // relies on telling this from a missed one.
  if (!winCondition) return false;

  LevelProgress& progress = *G::levelProgress;
  const int goal = static_cast<int>(progress.GetObjectiveResultAndGoal(*winCondition).goalAmount);
  const bool success = WinService::CheckSuccess(*winCondition, progress, goal);
  const int stars = success ? kStarsForGoal : 0;
  if (stars != progress.StarsToShow) F::StarsChanged(stars);
  // Stars once won are kept: after 3, a later check that yields 0 stores max(3, 0) = 3. ResetStats
  // clears them.
  progress.StarsToShow = std::max(progress.StarsToShow, stars);

  if (!success) {
    failedWinCondition = winCondition;
    return false;
  }
  if (G::levelDataService->GetLevelTimeLimit(G::levelDataStorage->LevelInfo) > 0) {
    G::hudPresentationFactory->levelTimerPrefab->OnObjectiveAchieved();
  }
  return true;
}

bool WinConditionManager::CheckIfWinConstraintsComplete(std::optional<WinConstraints>& failedWinConstraint) const {
  failedWinConstraint = FindBrokenConstraint();
  return !failedWinConstraint;
}

std::optional<WinConstraints> WinConditionManager::FindBrokenConstraint() const {
  // The order of the list decides which constraint is reported when several are broken. An empty
  // list counts as all met.
  for (const WinConstraints& constraint : G::levelDataService->CurrentWinConstraints()) {
    if (!WinService::ConstraintMet(constraint, *G::levelProgress)) return constraint;
  }
  return std::nullopt;
}

bool WinConditionManager::CheckIfLevelHasTargetCondition(WinType winType) const {
  const auto winCondition = G::levelDataService->CurrentWinCondition();
  return winCondition && winCondition->winType == winType;
}

Task<> WinConditionManager::TryEndLevel() {
  // Triggers can come close together, such as the clock and the last customer. Those that arrive
  // during an offer or after the end are dropped, or the level would be completed twice.
  if (G::nearMissHandler->isTryingToHandle || G::levelProgress->LevelState == LevelState::Done) co_return;

  // Halted before the verdict, so that the clock stands still while an offer is awaited.
  ChangeLevelEndState(true);
  std::optional<WinCondition> failedWinCondition;
  std::optional<WinConstraints> failedWinConstraint;
  const bool conditionFailed = !CheckIfWinConditionComplete(failedWinCondition);
  CheckIfWinConstraintsComplete(failedWinConstraint);
  G::levelProgress->FailedConstraint = failedWinConstraint;
  // A reached objective passes the level, whatever broke; a level without one has nothing to offer a continue for.
  if (!conditionFailed || (!failedWinConstraint && !failedWinCondition)) co_return EndLevel(conditionFailed);

  G::gameSupport->trackingHandler->TrackLevelFailCanRevive();
  // A broken constraint goes before a missed objective: with TimeSpent broken and Money not
  // reached, the offer is about time. One of the two is set here, since the test above has
  // returned when both are empty.
  co_await ContinueOrFail(failedWinConstraint ? failedWinConstraint->winType : failedWinCondition->winType);
}

Task<> WinConditionManager::DebugEndLevel() {
  if (const auto objective = G::levelDataService->CurrentWinCondition()) co_await ContinueOrFail(objective->winType);
}

Task<> WinConditionManager::ContinueOrFail(WinType failure) {
  // Taken before the await, as the global may have changed by the time this resumes.
  const auto progress = G::levelProgress;
  const bool continued = co_await G::nearMissHandler->TryHandleNearMiss(G::levelDataStorage->LevelInfo,
                                                                        G::levelDataStorage->LevelIndex, failure);
  if (progress != G::levelProgress) co_return;  // Another level has begun meanwhile.
  if (!continued) co_return EndLevel(true);
  ChangeLevelEndState(false);
  progress->FailedConstraint.reset();
}

void WinConditionManager::ChangeLevelEndState(bool ended) {
  G::gameState->TimeState.IncrementLevelTimer = !ended;
  G::levelProgress->LevelState = ended ? LevelState::WaitingForFailureResolve : LevelState::Running;
}

void WinConditionManager::EndLevel(bool levelFailed) {
  G::levelProgress->LevelPassed = !levelFailed;
  // Result and state are final before the signal, so its listeners read the outcome and a further
  // TryEndLevel returns at once.
  G::levelProgress->LevelState = LevelState::Done;
  F::LevelCompleted();
}

void WinConditionManager::ResetStats() { G::levelProgress->StarsToShow = 0; }
