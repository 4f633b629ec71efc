#include "simulation/level/level_event_manager.h"

#include "app/g.h"
#include "app/scenes/scene_loader.h"
#include "app/scenes/stage_type.h"
#include "app/signals/f.h"
#include "commerce/shop/purchase_inventory_ui.h"
#include "data/config/game_config.h"
#include "data/db/spawn_rows.h"
#include "events/endless_level/endless_level_manager.h"
#include "events/time_limited_spa/time_limited_spa_manager.h"
#include "events/win_streak/lo_win_streak_buff_manager.h"
#include "meta/saga/level_info_data.h"
#include "meta/saga/saga_map_service.h"
#include "presentation/hud/customer_tracker_ui.h"
#include "presentation/hud/hud_presentation_factory.h"
#include "simulation/level/game_state.h"
#include "simulation/level/level_data.h"
#include "simulation/level/level_data_service.h"
#include "simulation/level/level_data_storage.h"
#include "simulation/level/level_progress.h"
#include "simulation/level/level_settlement.h"
#include "simulation/level/player_progress_service.h"
#include "simulation/level/win_condition.h"
#include "simulation/level/win_service.h"
#include "simulation/level_events/level_event_controllers.h"
#include "simulation/tutorials/tutorial_service.h"
#include "simulation/tutorials/tutorial_type.h"

namespace {

bool HasLeftLevel() { return G::sceneLoader->StageType != StageType::Level; }

bool IsDone() { return G::levelProgress->LevelState == LevelState::Done; }

bool HasClockStarted() { return G::gameState->TimeState.HasStarted; }

void PrepareProgress(const std::optional<WinCondition>& winCondition, const DBRow<LevelCustomerSpawnConfig>& spawns) {
  if (winCondition) G::levelProgress->InitFailSafeRequests(WinService::IsFailSafe(*winCondition));
  if (spawns) G::levelProgress->TotalCustomers = std::ssize(spawns->customers);
}

bool SkipsScript(LevelInfoData levelInfo) {
  Ref<LevelData> data;
  G::sagaMapService->GetLevelData(levelInfo, &data);
  return data && data->skipActionsIfAlreadyCompleted && G::sagaMapService->IsLevelFtueCompleted(levelInfo);
}

void ShowCancelQueueButton(bool show) { G::hudPresentationFactory->rootCancelQueueButton->SetActive(show); }

Task<> UntilDone(CancellationToken run) {
  if (!IsDone()) co_await Until(IsDone, run);
  run.ThrowIfCancelled();
}

// Flies in the time or the customers that a video before the level has earned, once the clock runs.
class PreLevelExtraAnimation : public Object {
 public:
  explicit PreLevelExtraAnimation(float timeLimit) : timeLimit(timeLimit) {}

  bool IsPending() const { return !shownPreLevelExtraRVAnimation; }
  Task<> PlayIfDue() {
    if (shownPreLevelExtraRVAnimation || !HasClockStarted()) co_return;
    shownPreLevelExtraRVAnimation = true;
    if (IsDone()) co_return;
    const auto hud = G::hudPresentationFactory;
    hud->customerTrackerUI->SetTextForExtraRVAnimation();
    // Time on a timed level, customers on the others.
    if (hud->purchaseInventoryUI) co_await hud->purchaseInventoryUI->ShowPreLevelExtraParticle(timeLimit > 0);
    hud->customerTrackerUI->UpdateText();
  }

 private:
  float timeLimit;
  bool shownPreLevelExtraRVAnimation = !G::levelDataStorage->isLevelWithPreLevelExtraFromRV;
};

}  // namespace

Task<> LevelEventManager::StartAsync(CancellationToken cancellation) {
  const CancellationToken run = BeginRun(cancellation);
  const int64_t runNumber = runsBegun_;
  const LevelInfoData level = G::levelDataStorage->LevelInfo;
  const bool isEndless = G::levelDataStorage->isEndlessLevel;
  const auto& levels = *G::levelDataService;
  ShowCancelQueueButton(false);

  const bool winStreakBuffActive =
      !isEndless && G::loWinStreakBuffManager->IsLiveOpsAvailable() && G::levelDataStorage->loWinStreakBuffActive;
  if (winStreakBuffActive) G::loWinStreakBuffManager->RegisterBuffDuration();
  PrepareProgress(levels.CurrentWinCondition(),
                  isEndless ? levels.GetEndlessLevelSpawnConfigs() : levels.GetSpawnConfigs(level, true));
  const auto script = isEndless ? G::EndlessLevelManager->GetLevelActions() : levels.GetLevelActions(level);
  if (!script) co_return;

  hasFtue = !script->empty() && !SkipsScript(level);
  co_await PlayScript(hasFtue ? *script : Script(), run);
  // A restart's run has taken the level over, and its lesson and buttons with it.
  if (runsBegun_ != runNumber) co_return;
  // Also when the script was cut short: a level lost, quit or left for another stage has had its lesson.
  if (hasFtue) G::sagaMapService->RecordLevelFtueCompleted(level);
  ShowCancelQueueButton(true);

  // Whether each lesson plays is the lessons' own affair; their steps wait for the level's clock themselves.
  if (levels.GetLevelTimeLimit(level) > 0) StartTutorial(TutorialType::HelperFreeze);
  if (winStreakBuffActive) {
    co_await Until(HasClockStarted, run);
    if (!IsDone()) co_await G::hudPresentationFactory->SequenceActivateBuff();
    run.ThrowIfCancelled();
  }
  const auto& experiments = G::gameConfig->abTestConfig;
  StartTutorial(experiments.moveFtueLikes ? TutorialType::LikesLevel112 : TutorialType::LikesControl);
  StartTutorial(experiments.moveFtueHappiness ? TutorialType::HappinessLevel117 : TutorialType::HappinessControl);

  co_await UntilDone(run);
  if (!debugEndGame) LevelSettlement::Settle();
}

Task<> LevelEventManager::StartTLSAsync(CancellationToken cancellation) {
  const CancellationToken run = BeginRun(cancellation);
  const LevelInfoData level = G::levelDataStorage->LevelInfo;
  const auto& levels = *G::levelDataService;

  PrepareProgress(levels.GetTLSWinCondition(level.Level), levels.GetTLSSpawnConfigs(level.Level));
  const auto script = G::timeLimitedSpaManager->GetLevelActions(level.Level);
  if (!script) co_return;

  const float timeLimit = levels.GetLevelTimeLimit(level);
  const auto extra = New<PreLevelExtraAnimation>(timeLimit);
  hasFtue = !script->empty();
  co_await PlayScript(G::levelDataStorage->skipTLSFtue ? Script() : *script, run,
                      [extra] { return extra->PlayIfDue(); });
  // A level of the event left or restarted has nothing more to do: the next run asks for its own lesson.
  if (run.IsCancelled()) co_return;

  if (timeLimit > 0 && !IsDone()) {
    co_await WasCancelled(G::tutorialService->TryStartSpecificTutorial(TutorialType::HelperFreeze, LevelToken()));
  }
  if (extra->IsPending()) {
    co_await Until(HasClockStarted, run);
    co_await extra->PlayIfDue();
  }

  co_await UntilDone(run);
  if (!debugEndGame) LevelSettlement::SettleTLS(hasFtue);
}

void LevelEventManager::OnLevelAbandoned() {
  linkedTokenSource.Cancel();
  EndRun();
}

void LevelEventManager::OnDebugEndGame(bool victory, bool withMoney) {
  linkedTokenSource.Cancel();
  if (victory) {
    // The run goes on to the level's end and leaves the paying to this.
    debugEndGame = true;
    LevelSettlement::SettleDebugVictory(withMoney);
  } else if (G::levelDataStorage->isTLSSaga) {
    G::playerProgressService->OnTLSLevelCompleted(false);
  } else {
    G::playerProgressService->OnLevelCompleted(false);
  }
}

CancellationToken LevelEventManager::LevelToken() const {
  return CancellationToken([source = runSource_] { return source.IsCancelled() || HasLeftLevel() || IsDone(); });
}

std::vector<LevelReward> LevelEventManager::CalculateDisplayRewards(std::vector<PlayerCurrency>& actualRewardCurrencies,
                                                                    bool victory) const {
  LevelPayout payout = ::CalculateDisplayRewards(victory);
  actualRewardCurrencies = std::move(payout.deposits);
  return std::move(payout.lines);
}

std::vector<LevelReward> LevelEventManager::GetOtherRewards(std::vector<PlayerCurrency>& actualRewards,
                                                            bool victory) const {
  LevelPayout payout = ::GetOtherRewards(victory);
  actualRewards = std::move(payout.deposits);
  return std::move(payout.lines);
}

void LevelEventManager::EndRun() {
  runSource_.Cancel();
  isRunningTutorial = false;
}

CancellationToken LevelEventManager::BeginRun(CancellationToken cancellation) {
  EndRun();
  ++runsBegun_;
  runSource_ = {};
  linkedTokenSource = {};
  currentController = nullptr;
  debugEndGame = false;
  return CancellationToken([source = runSource_, cancellation] {
    return source.IsCancelled() || cancellation.IsCancelled() || HasLeftLevel();
  });
}

Task<> LevelEventManager::PlayScript(Script script, CancellationToken run, std::function<Task<>()> afterEachEvent) {
  const CancellationSource source = runSource_;
  // A won level plays its script to the end, for the sake of closing words.
  const CancellationToken token([run, linked = linkedTokenSource] {
    return run.IsCancelled() || linked.IsCancelled() || (IsDone() && !G::levelProgress->LevelPassed);
  });

  isRunningTutorial = true;
  bool levelStarted = false;
  for (const auto& event : script) {
    if (token.IsCancelled()) break;
    const auto controller = currentController = G::levelEventControllers->GetController(event);
    const Task<> step = controller->Run(token);
    if (controller->StartsLevel() && !std::exchange(levelStarted, true)) F::GameReady();
    co_await WasCancelled(step);
    if (afterEachEvent && !run.IsCancelled()) co_await afterEachEvent();
  }
  if (!source.IsCancelled()) isRunningTutorial = false;  // Else the flag may be a later run's.
  // Unlike a lost level, a level quit or left for another stage opens no intro: it would stand over the lobby, or
  // over the level that a restart loads.
  if (!levelStarted && !run.IsCancelled()) F::GameReady();
}

void LevelEventManager::StartTutorial(TutorialType type) const {
  // A level already over asks for none: the lessons' service binds a lesson to its level only while the level runs.
  if (!IsDone()) Detach(G::tutorialService->TryStartSpecificTutorial(type, LevelToken()));
}
