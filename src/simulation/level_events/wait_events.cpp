#include "simulation/level_events/wait_events.h"

#include <algorithm>

#include "app/g.h"
#include "app/scenes/scene_loader.h"
#include "meta/saga/saga_map_scroller.h"
#include "meta/saga/saga_map_window.h"
#include "simulation/customers/customer.h"
#include "simulation/customers/customer_factory.h"
#include "simulation/level/game_state.h"
#include "simulation/level/level_progress.h"
#include "simulation/level/time_state.h"
#include "simulation/level_events/event_controller.h"
#include "simulation/level_events/level_event_controllers.h"
#include "simulation/stations/customer_station.h"
#include "simulation/stations/item_type.h"
#include "simulation/stations/station.h"
#include "simulation/stations/station_factory.h"
#include "simulation/stations/station_info.h"
#include "simulation/stations/status_effect_service.h"

namespace {

struct LevelEndController : ResumeGameController<LevelEvent> {
  using ResumeGameController::ResumeGameController;
  bool UpdateAction() override {
    return G::levelProgress->LevelState == LevelState::Done || G::gameState->TimeState.TimeRanOut;
  }
};

struct WaitLevelActionController : ResumeGameController<WaitLevelAction> {
  using ResumeGameController::ResumeGameController;
  void StartAction() override { startTime = G::gameState->TimeState.LevelTimer; }
  bool UpdateAction() override {
    const TimeState& clock = G::gameState->TimeState;
    return clock.HasStarted && clock.LevelTimer > startTime + levelEvent->waitTime;
  }

  float startTime = 0;
};

struct DelayActionController : EventController<DelayAction> {
  using EventController::EventController;
  Task<> RunInternal(CancellationToken token) override {
    const Task<> delay = Delay(levelEvent->waitTime, token);
    if (levelEvent->waitMapScroll && !IsMapAtRest()) co_await Until(IsMapAtRest, token);
    co_await delay;
  }
  static bool IsMapAtRest() { return !G::sagaMapWindow->mapScroller || !G::sagaMapWindow->mapScroller->Freeze; }
};

struct LikesReceivedActionController : LevelEventController<LikesReceivedEvent> {
  using LevelEventController::LevelEventController;
  bool UpdateAction() override { return G::levelProgress->Likes >= levelEvent->likesRequired; }
};

struct StationAtStageLevelActionController : ResumeGameController<StationAtStageLevelAction> {
  using ResumeGameController::ResumeGameController;
  void StartAction() override { HoldPatience(true); }
  bool UpdateAction() override {
    const auto& spawned = G::customerFactory->spawnedCustomers;
    if (levelEvent->customerIndex >= std::ssize(spawned)) return false;
    const Ref<Customer> customer = spawned.at(levelEvent->customerIndex);
    return customer && std::ranges::any_of(G::stationFactory->Stations, [&](const Ref<Station>& candidate) {
             const auto station = candidate.As<CustomerStation>();
             return station && station->Customer == customer && station->Stage() == levelEvent->stationStage &&
                    (!levelEvent->requireItem || station->RequestedItem() != ItemType::None);
           });
  }
  void EndAction() override { HoldPatience(false); }
  void HoldPatience(bool hold) const {
    if (levelEvent->pauseGame) G::gameState->TutorialState.ShowingFloatingFinger = hold;
  }
};

struct WaitForStatusEffectChangeController : LevelEventController<WaitForStatusEffectChangeEvent> {
  using LevelEventController::LevelEventController;
  bool UpdateAction() override {
    return bool(G::statusEffectService->StationHasStatusEffects(levelEvent->stationType)) ==
           levelEvent->waitForActiveEffectStatusEffect;
  }
};

struct WaitForStageController : EventController<WaitForStageTypeLoaded> {
  using EventController::EventController;
  Task<> RunInternal(CancellationToken token) override {
    return Until(
        [stage = levelEvent->type] { return G::sceneLoader->StageType == stage && !G::sceneLoader->IsLoading; }, token);
  }
};

}  // namespace

REGISTER_LEVEL_EVENT(StartGameAction, LevelEndController);
REGISTER_LEVEL_EVENT(LevelEndLevelAction, LevelEndController);
REGISTER_LEVEL_EVENT(WaitLevelAction, WaitLevelActionController);
REGISTER_LEVEL_EVENT(DelayAction, DelayActionController);
REGISTER_LEVEL_EVENT(LikesReceivedEvent, LikesReceivedActionController);
REGISTER_LEVEL_EVENT(StationAtStageLevelAction, StationAtStageLevelActionController);
REGISTER_LEVEL_EVENT(WaitForStatusEffectChangeEvent, WaitForStatusEffectChangeController);
REGISTER_LEVEL_EVENT(WaitForStageTypeLoaded, WaitForStageController);
