/*
 * Carries out the script steps that wait for time, likes, a station's stage, a status effect or a
 * loaded scene. Most are polled once a frame through UpdateAction and compare the current state in
 * G with the values of their step. The delay and the stage wait are single tasks instead, built on
 * Delay and Until with the step's token. Nothing is subscribed to, so a state that comes and goes
 * between two updates is not noticed.
 */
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
#include "simulation/level_events/level_event_controllers.h"
#include "simulation/stations/customer_station.h"
#include "simulation/stations/item_type.h"
#include "simulation/stations/station.h"
#include "simulation/stations/station_factory.h"
#include "simulation/stations/station_info.h"
#include "simulation/stations/status_effect_service.h"

// A step that names no station yields the value-initialised type instead of reading through an
// empty reference.
StationType StationAtStageLevelAction::StationType() const { return stationType ? stationType->type : ::StationType{}; }

namespace {

// Either sign is enough: the progress has reached Done, or the clock has run out first.
bool IsLevelOver() { return G::levelProgress->LevelState == LevelState::Done || G::gameState->TimeState.TimeRanOut; }

// A window without a scroller counts as at rest, so a step that waits for the map is not held up
// by one.
bool IsMapAtRest() { return !G::sagaMapWindow->mapScroller || !G::sagaMapWindow->mapScroller->Freeze; }

}  // namespace

class LevelEventControllers::StartGameActionController : public LevelEventController<IStartGameAction> {
 public:
  using LevelEventController::LevelEventController;
  bool StartsLevel() const override { return true; }

 protected:
  bool UpdateAction() override { return IsLevelOver(); }
};

class LevelEventControllers::LevelEndLevelActionController : public ResumeGameController<ILevelEndLevelAction> {
 public:
  using ResumeGameController::ResumeGameController;

 protected:
  bool UpdateAction() override { return IsLevelOver(); }
};

class LevelEventControllers::WaitLevelActionController : public ResumeGameController<IWaitLevelAction> {
 public:
  using ResumeGameController::ResumeGameController;

 protected:
  // Measured from the step's start, not the level's: begun at 12.5 with a wait of 3, the step ends
  // on the first update with the timer above 15.5. The comparison is strict, so even a wait of 0
  // needs the timer to move on.
  void StartAction() override { startTime = G::gameState->TimeState.LevelTimer; }
  bool UpdateAction() override {
    const TimeState& clock = G::gameState->TimeState;
    return clock.HasStarted && clock.LevelTimer > startTime + levelEvent->WaitTime();
  }

 private:
  float startTime = 0;  // The level timer when the step began.
};

class LevelEventControllers::DelayActionController : public EventController<IDelayAction> {
 public:
  using EventController::EventController;

 protected:
  Task<> RunInternal(CancellationToken token) override {
    const Task<> delay = Delay(levelEvent->WaitTime(), token);
    // The map's wait does not watch the token: a cancelled step still lets the map come to rest.
    if (levelEvent->WaitMapScroll() && !IsMapAtRest()) co_await Until(IsMapAtRest);
    // Awaited whether or not the map was, so the step ends only when both waits are over.
    co_await delay;
  }
};

class LevelEventControllers::LikesReceivedActionController : public LevelEventController<ILikesReceivedEvent> {
 public:
  using LevelEventController::LevelEventController;

 protected:
  // Compares the running total, so likes earned before the step count: with 1 required and 3
  // already there, it ends on its first update.
  bool UpdateAction() override { return G::levelProgress->Likes >= levelEvent->LikesRequired(); }
};

class LevelEventControllers::StationAtStageLevelActionController
    : public ResumeGameController<IStationAtStageLevelAction> {
 public:
  using ResumeGameController::ResumeGameController;

 protected:
  // Taken back in EndAction, which the base calls once for a controller that started, on
  // cancellation and Dispose too, so the hold does not outlive the step.
  void StartAction() override { HoldPatience(true); }
  // Whichever station the customer sits at: the kind named is not consulted.
  bool UpdateAction() override {
    const auto& spawned = G::customerFactory->spawnedCustomers;
    const int32_t index = levelEvent->CustomerIndex();
    // A customer who has not come yet is waited for: with two spawned, index 2 holds the step
    // until there is a third. A negative index waits until the step is cancelled or disposed.
    if (index < 0 || index >= std::ssize(spawned)) return false;
    const Ref<Customer> customer = spawned.at(index);
    // Without the check for an empty customer, a station with nobody at it would compare equal and
    // could end the step.
    return customer && std::ranges::any_of(G::stationFactory->Stations, [&](const Ref<Station>& candidate) {
             const auto station = candidate.As<CustomerStation>();
             // The stage has to match exactly: a station already at 3 does not satisfy a step that
             // names 2.
             return station && station->Customer == customer && station->Stage() == levelEvent->StationStage() &&
                    (!levelEvent->RequireItem() || station->RequestedItem() != ItemType::None);
           });
  }
  void EndAction() override { HoldPatience(false); }

 private:
  void HoldPatience(bool hold) const {
    // A step without PauseGame leaves the flag alone at both ends, so it does not clear a hold
    // that something else has set.
    if (levelEvent->PauseGame()) G::gameState->TutorialState.ShowingFloatingFinger = hold;
  }
};

class LevelEventControllers::WaitForStatusEffectChangeController
    : public LevelEventController<IWaitForStatusEffectChangeEvent> {
 public:
  using LevelEventController::LevelEventController;

 protected:
  bool UpdateAction() override {
    // Serves both directions. With WaitForActiveEffect false the step ends once the kind has no
    // effects, which is at once if it had none to begin with.
    return bool(G::statusEffectService->StationHasStatusEffects(levelEvent->StationType())) ==
           levelEvent->WaitForActiveEffect();
  }
};

class LevelEventControllers::WaitForStageController : public EventController<IWaitForStageTypeLoaded> {
 public:
  using EventController::EventController;

 protected:
  Task<> RunInternal(CancellationToken token) override {
    // The stage is copied into the condition, which therefore does not reach back into the
    // controller. The type alone is not enough: it may match while loading still goes on.
    return Until(
        [stage = levelEvent->Type()] { return G::sceneLoader->StageType == stage && !G::sceneLoader->IsLoading; },
        token);
  }
};

REGISTER_LEVEL_EVENT(StartGameAction, IStartGameAction, StartGameActionController);
REGISTER_LEVEL_EVENT(LevelEndLevelAction, ILevelEndLevelAction, LevelEndLevelActionController);
REGISTER_LEVEL_EVENT(WaitLevelAction, IWaitLevelAction, WaitLevelActionController);
REGISTER_LEVEL_EVENT(DelayAction, IDelayAction, DelayActionController);
REGISTER_LEVEL_EVENT(LikesReceivedEvent, ILikesReceivedEvent, LikesReceivedActionController);
REGISTER_LEVEL_EVENT(StationAtStageLevelAction, IStationAtStageLevelAction, StationAtStageLevelActionController);
REGISTER_LEVEL_EVENT(WaitForStatusEffectChangeEvent, IWaitForStatusEffectChangeEvent,
                     WaitForStatusEffectChangeController);
REGISTER_LEVEL_EVENT(WaitForStageTypeLoaded, IWaitForStageTypeLoaded, WaitForStageController);
