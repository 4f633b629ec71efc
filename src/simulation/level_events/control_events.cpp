/*
 * Carries out the level events that spawn customers, switch stations, pause or freeze the level,
 * block input, report lesson steps and give helpers. Each controller reads its settings through an
 * event interface, so scripted events and events made in code can share it. The work happens in
 * StartAction, which passes the settings to a factory, a service or the shared game state. No
 * controller restores the earlier state, so undoing a switch takes another event with the opposite
 * setting.
 */
#include "simulation/level_events/control_events.h"

#include "app/g.h"
#include "app/game_support.h"
#include "commerce/currency/currency_operation_context.h"
#include "commerce/currency/player_currency.h"
#include "commerce/currency/player_currency_service.h"
#include "engine/core/log.h"
#include "services/tracking/tracking_handler.h"
#include "simulation/customers/customer_factory.h"
#include "simulation/level/game_state.h"
#include "simulation/level/game_time_manager.h"
#include "simulation/level/level_data_service.h"
#include "simulation/level/time_state.h"
#include "simulation/level_events/level_event_controllers.h"
#include "simulation/stations/interaction_station.h"
#include "simulation/stations/station_factory.h"
#include "simulation/stations/station_info.h"
#include "ui/hub/common_async_tasks.h"
#include "ui/hub/ui_root.h"

// Reduces the scripted station references to their types. Empty references are skipped, and two
// stations of one type give a single entry. The body is here because it needs the full
// StationInfo, which the header only declares.
std::set<StationType> SetTappableLevelAction::StationTypes() const {
  std::set<StationType> kinds;
  for (const auto& info : stationTypes) {
    if (info) kinds.insert(info->type);
  }
  return kinds;
}

// Each acts as it starts, and is done in that frame.

class LevelEventControllers::SpawnNextCustomerController : public LevelEventController<ISpawnNextCustomer> {
 public:
  using LevelEventController::LevelEventController;

 protected:
  void StartAction() override { G::customerFactory->SpawnCustomer(); }
};

class LevelEventControllers::SpawnAndAssignNextCustomerController
    : public LevelEventController<ISpawnAndAssignNextCustomer> {
 public:
  using LevelEventController::LevelEventController;

 protected:
  // The customer comes a few frames later; the step does not wait for her.
  void StartAction() override {
    // Patience goes along with the SetPatience flag, so that a chosen patience of 0 can be told
    // from one that was not set.
    Detach(G::customerFactory->SpawnAndAssignCustomer(levelEvent->AssignStation(), levelEvent->SetPatience(),
                                                      levelEvent->Patience()));
  }
};

class LevelEventControllers::ToggleCustomerSpawningController : public LevelEventController<IToggleCustomerSpawning> {
 public:
  using LevelEventController::LevelEventController;

 protected:
  void StartAction() override { G::customerFactory->ToggleSpawning(levelEvent->EnableSpawning()); }
};

class LevelEventControllers::SetTappableLevelActionController : public LevelEventController<ISetTappableLevelAction> {
 public:
  using LevelEventController::LevelEventController;

 protected:
  void StartAction() override {
    // Fetched once before the loop, because a scripted event builds the set anew on each call.
    const auto kinds = levelEvent->StationTypes();
    for (const auto& station : G::stationFactory->Stations) {
      // Stations of other types keep their setting. Closing all but one type thus means listing
      // the types to close, not the one to leave open.
      if (station && kinds.contains(station->StationType())) station->Tappable = levelEvent->Tappable();
    }
  }
};

class LevelEventControllers::ToggleGamePauseController : public LevelEventController<IToggleGamePause> {
 public:
  using LevelEventController::LevelEventController;

 protected:
  // Pausing and resuming both carry the Tutorial kind, which sets them apart from a Regular pause.
  void StartAction() override { G::gameTimeManager->PauseGameAction(levelEvent->Pause(), PauseType::Tutorial); }
};

class LevelEventControllers::ToggleInfinitePatienceController : public LevelEventController<IToggleInfinitePatience> {
 public:
  using LevelEventController::LevelEventController;

 protected:
  void StartAction() override {
    // Both settings are written each time, so an event meant for one also sets the other: infinite
    // patience on with FreezePatience false lifts an earlier freeze of patience.
    G::levelDataService->ToggleInfinitePatience(levelEvent->InfinitePatience());
    G::gameState->TutorialState.FreezePatience = levelEvent->FreezePatience();
  }
};

class LevelEventControllers::ToggleTimeFreezeController : public LevelEventController<IToggleTimeFreeze> {
 public:
  using LevelEventController::LevelEventController;

 protected:
  // Sets the tutorial's own flag and leaves LevelFreezeTime and LevelFreezeAddedTime alone, so
  // this stop is not entered here as a freeze that lengthens the limit.
  void StartAction() override { G::gameState->TutorialState.FreezeTimer = levelEvent->FreezeTimer(); }
};

class LevelEventControllers::ToggleInputBlockerController : public LevelEventController<IToggleInputBlocker> {
 public:
  using LevelEventController::LevelEventController;

 protected:
  // A blocker that cannot be shown must not stop the lesson.
  void StartAction() override {
    // An error derived from std::exception ends here as a warning, and the step finishes like any
    // other.
    try {
      CommonAsyncTasks::BlockInput(G::uiRoot->TouchBlockerTutorial, levelEvent->BlockInput());
    } catch (const std::exception& error) {
      Log::Warning("The tutorial's touch blocker could not be switched: {}", error.what());
    }
  }
};

class LevelEventControllers::TrackTutorialEventController : public LevelEventController<ITrackTutorialEvent> {
 public:
  using LevelEventController::LevelEventController;

 protected:
  void StartAction() override {
    // The mission decides whether anything is sent; an empty step name does not hold the report
    // back.
    if (!levelEvent->MissionType().empty()) {
      G::gameSupport->trackingHandler->TrackFTUE(levelEvent->MissionType(), levelEvent->StepName());
    }
  }
};

class LevelEventControllers::AddHelperController : public LevelEventController<IAddHelperLevelAction> {
 public:
  using LevelEventController::LevelEventController;

 protected:
  void StartAction() override {
    const int32_t amount = levelEvent->Amount();
    // There is no default case: a Helper other than these two deposits nothing. A new kind needs
    // its own case to be given by an event.
    switch (levelEvent->Helper()) {
      case Helper::RestorePatience: return Deposit(PlayerCurrency::RestorePatienceHelper(amount));
      case Helper::Freeze: return Deposit(PlayerCurrency::Freeze(amount));
    }
  }

 private:
  // A deposit that fails gives nothing, and the step is done all the same.
  static void Deposit(const PlayerCurrency& helpers) {
    G::playerCurrencyService->TryDeposit(helpers, CurrencyOperationContext::FTUE());
  }
};

class LevelEventControllers::InteractionStationToggleController
    : public LevelEventController<IInteractionStationToggleEvent> {
 public:
  using LevelEventController::LevelEventController;

 protected:
  void StartAction() override {
    // Loops over a copy of the list, so that a station added or removed by a change of state
    // cannot invalidate the iteration.
    for (const auto& candidate : std::vector(G::stationFactory->Stations)) {
      const auto station = candidate.As<InteractionStation>();
      // The cast comes first because the list holds other stations as well; those, and interaction
      // stations of another type, are passed over.
      if (!station || station->StationType() != levelEvent->StationType()) continue;
      station->SetFunctionState(levelEvent->StopFunction());
      // Stopping ends at the first match and never reads Active. Otherwise the loop goes on: with
      // three stations of the type, a stop touches one, while a release reaches all three.
      if (levelEvent->StopFunction()) return;
      // Comes after SetFunctionState, so the station has been released before it is forced on or
      // off.
      station->ForceState(levelEvent->Active());
    }
  }
};

// Each line names an event, the interface it is read through and its controller. The last two must
// match, since a controller is built on one particular interface.
REGISTER_LEVEL_EVENT(SpawnNextCustomer, ISpawnNextCustomer, SpawnNextCustomerController);
REGISTER_LEVEL_EVENT(SpawnAndAssignNextCustomer, ISpawnAndAssignNextCustomer, SpawnAndAssignNextCustomerController);
REGISTER_LEVEL_EVENT(ToggleCustomerSpawning, IToggleCustomerSpawning, ToggleCustomerSpawningController);
REGISTER_LEVEL_EVENT(SetTappableLevelAction, ISetTappableLevelAction, SetTappableLevelActionController);
REGISTER_LEVEL_EVENT(ToggleGamePause, IToggleGamePause, ToggleGamePauseController);
REGISTER_LEVEL_EVENT(ToggleInfinitePatience, IToggleInfinitePatience, ToggleInfinitePatienceController);
REGISTER_LEVEL_EVENT(ToggleTimeFreeze, IToggleTimeFreeze, ToggleTimeFreezeController);
REGISTER_LEVEL_EVENT(ToggleInputBlocker, IToggleInputBlocker, ToggleInputBlockerController);
REGISTER_LEVEL_EVENT(TrackTutorialEvent, ITrackTutorialEvent, TrackTutorialEventController);
// The controller's name is shorter than the event's here, so searching for the event's full name
// will not find the class.
REGISTER_LEVEL_EVENT(AddHelperLevelAction, IAddHelperLevelAction, AddHelperController);
REGISTER_LEVEL_EVENT(InteractionStationToggleEvent, IInteractionStationToggleEvent, InteractionStationToggleController);
