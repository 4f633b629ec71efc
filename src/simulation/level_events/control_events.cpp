#include "simulation/level_events/control_events.h"

#include "app/g.h"
#include "app/game_support.h"
#include "commerce/currency/currency_operation_context.h"
#include "commerce/currency/player_currency.h"
#include "commerce/currency/player_currency_service.h"
#include "engine/core/class_registry.h"
#include "services/tracking/tracking_handler.h"
#include "simulation/customers/customer_factory.h"
#include "simulation/level/game_state.h"
#include "simulation/level/game_time_manager.h"
#include "simulation/level/level_data_service.h"
#include "simulation/level/time_state.h"
#include "simulation/level_events/event_controller.h"
#include "simulation/level_events/level_event_controllers.h"
#include "simulation/stations/interaction_station.h"
#include "simulation/stations/station_factory.h"
#include "simulation/stations/station_info.h"
#include "ui/hub/common_async_tasks.h"
#include "ui/hub/ui_root.h"

namespace {

struct InstantEventController : LevelEventController<InstantEvent> {
  using LevelEventController::LevelEventController;
  void StartAction() override { levelEvent->Apply(); }
};

}  // namespace

REGISTER_CLASS(InstantEvent, LevelEvent);
REGISTER_DERIVED_LEVEL_EVENT(SpawnNextCustomer, InstantEvent, InstantEventController);
REGISTER_DERIVED_LEVEL_EVENT(SpawnAndAssignNextCustomer, InstantEvent, InstantEventController);
REGISTER_DERIVED_LEVEL_EVENT(ToggleCustomerSpawning, InstantEvent, InstantEventController);
REGISTER_DERIVED_LEVEL_EVENT(SetTappableLevelAction, InstantEvent, InstantEventController);
REGISTER_DERIVED_LEVEL_EVENT(ToggleGamePause, InstantEvent, InstantEventController);
REGISTER_DERIVED_LEVEL_EVENT(ToggleInfinitePatience, InstantEvent, InstantEventController);
REGISTER_DERIVED_LEVEL_EVENT(ToggleTimeFreeze, InstantEvent, InstantEventController);
REGISTER_DERIVED_LEVEL_EVENT(ToggleInputBlocker, InstantEvent, InstantEventController);
REGISTER_DERIVED_LEVEL_EVENT(TrackTutorialEvent, InstantEvent, InstantEventController);
REGISTER_DERIVED_LEVEL_EVENT(AddHelperLevelAction, InstantEvent, InstantEventController);
REGISTER_DERIVED_LEVEL_EVENT(InteractionStationToggleEvent, InstantEvent, InstantEventController);

void SpawnNextCustomer::Apply() const { G::customerFactory->SpawnCustomer(); }

void SpawnAndAssignNextCustomer::Apply() const {
  Detach(G::customerFactory->SpawnAndAssignCustomer(assignStation, setPatience, patience));
}

void ToggleCustomerSpawning::Apply() const { G::customerFactory->ToggleSpawning(enableSpawning); }

void SetTappableLevelAction::Apply() const {
  for (const auto& station : G::stationFactory->Stations) {
    for (const auto& info : stationTypes) {
      if (station->StationType() == info->type) station->Tappable = tappable;
    }
  }
}

void ToggleGamePause::Apply() const { G::gameTimeManager->PauseGameAction(pause, PauseType::Tutorial); }

void ToggleInfinitePatience::Apply() const {
  G::levelDataService->ToggleInfinitePatience(infinitePatience);
  G::gameState->TutorialState.FreezePatience = freezePatience;
}

void ToggleTimeFreeze::Apply() const { G::gameState->TutorialState.FreezeTimer = freezeTimer; }

void ToggleInputBlocker::Apply() const { CommonAsyncTasks::BlockInput(G::uiRoot->TouchBlockerTutorial, blockInput); }

void TrackTutorialEvent::Apply() const {
  if (!missionType.empty()) G::gameSupport->trackingHandler->TrackFTUE(missionType, stepName);
}

void AddHelperLevelAction::Apply() const {
  const PlayerCurrency helpers =
      helperType == Helper::Freeze ? PlayerCurrency::Freeze(amount) : PlayerCurrency::RestorePatienceHelper(amount);
  G::playerCurrencyService->TryDeposit(helpers, CurrencyOperationContext::FTUE());
}

void InteractionStationToggleEvent::Apply() const {
  for (const auto& candidate : std::vector(G::stationFactory->Stations)) {
    const auto station = candidate.As<InteractionStation>();
    if (!station || station->StationType() != stationType) continue;
    station->SetFunctionState(stopFunction);
    if (stopFunction) return;
    station->ForceState(active);
  }
}
