// Signals of a level's start, pause and clock.
#include "app/g.h"
#include "app/scenes/scene_loader.h"
#include "app/signals/f.h"
#include "app/signals/living.h"
#include "meta/saga/level_info_data.h"
#include "meta/saga/saga_map_service.h"
#include "presentation/customers/customer_presentation_factory.h"
#include "presentation/hud/hud_presentation_factory.h"
#include "presentation/hud/inventory_ui.h"
#include "presentation/hud/level_timer_ui.h"
#include "presentation/stations/earnings_ui_vfx.h"
#include "presentation/stations/income_animation_view.h"
#include "presentation/stations/station_presentation_factory.h"
#include "simulation/customers/customer_companion.h"
#include "simulation/customers/customer_factory.h"
#include "simulation/level/game_time_manager.h"
#include "simulation/level/level_data_storage.h"
#include "simulation/level/level_event_manager.h"
#include "simulation/level/level_progress.h"
#include "simulation/level/time_state.h"
#include "simulation/level/win_condition_manager.h"
#include "simulation/level_events/event_controller.h"
#include "simulation/staff/assistant.h"
#include "simulation/staff/assistant_factory.h"
#include "simulation/stations/garbage_bin_station.h"
#include "simulation/stations/item_station.h"
#include "simulation/stations/station_factory.h"
#include "simulation/tutorials/tutorial_service.h"
#include "ui/energy/energy_service.h"
#include "ui/hub/ui_root.h"
#include "ui/in_level/level_intro_ui.h"

// An ordinary start also informs the energy service and the saga map; the endless start below only
// empties the displayed inventory.
void F::LevelStarted(const LevelInfoData& levelInfo) {
  G::energyService->OnLevelStarted();
  G::hudPresentationFactory->inventory->SetEmptyInventory();
  G::sagaMapService->OnLevelStart();
}

void F::LevelEndlessStarted() { G::hudPresentationFactory->inventory->SetEmptyInventory(); }

void F::LocationLoaded() {
  G::customerFactory->OnLocationLoaded();
  G::assistantFactory->OnLocationLoaded();
  G::stationPresentationFactory->OnLocationLoaded();
}

// The intro opens as the loading screen goes, so that the player sees it come, and not in the frame that builds the
// room.
void F::GameReady() {
  // The window is fetched inside the callback, not when the callback is registered, so nothing of
  // the intro is requested before the reveal.
  G::sceneLoader->WhenLevelRevealed([] { Detach(G::uiRoot->LevelIntroUI.GetWindow()->Show()); });
}

// Assistants are told first, then everything else waits for the tutorial attempt. The timer, the
// customers and the stations start only after it, so a tutorial costs the player no level time.
Task<> F::GameStarted() {
  G::assistantFactory->OnGameStarted();
  co_await G::tutorialService->TryStartPremiumManagerTutorial(G::levelDataStorage->LevelInfo.Location, {});
  G::levelProgress->OnGameStarted();
  G::gameTimeManager->StartLevelTimer();
  G::customerPresentationFactory->SetGameActive(true);
  G::customerPresentationFactory->Setup();
  G::hudPresentationFactory->OnGameStarted();
  for (const auto& station : Living(G::stationFactory->Stations)) station->OnGameStarted();
}

// Handles both directions with the same calls, so any receiver added here must undo on false what
// it did on true. Note that SetGameActive takes the opposite sense: pausing passes false.
void F::GamePaused(bool isGamePaused) {
  G::customerPresentationFactory->SetGameActive(!isGamePaused);
  for (const auto& assistant : Living(G::assistantFactory->assistants)) assistant->PauseGame(isGamePaused);
  G::customerPresentationFactory->PauseGame(isGamePaused);
  for (const auto& companion : Living(G::customerFactory->customerCompanions)) companion->PauseGame(isGamePaused);
  for (const auto& station : Living(G::stationFactory->Stations)) {
    // As gives an empty result when the station is of another type, so other stations pass through
    // the loop untouched. Customer stations are paused through the factory further down.
    if (const auto counter = station.As<ItemStation>()) counter->PauseGame(isGamePaused);
    if (const auto bin = station.As<GarbageBinStation>()) bin->PauseGame(isGamePaused);
  }
  for (const auto& view : Living(G::stationPresentationFactory->incomeAnimationViews)) {
    // An income view can exist without its effect, hence the check.
    if (view->earningsUIVfx) view->earningsUIVfx->PauseGame(isGamePaused);
  }
  G::stationFactory->PauseCustomerStations(isGamePaused);
  G::hudPresentationFactory->levelTimerPrefab->OnGamePaused(isGamePaused);
}

// Does not freeze anything directly: the time manager receives the request and its type, and
// decides what follows.
void F::PauseGame(bool state, PauseType type) { G::gameTimeManager->PauseGameAction(state, type); }

void F::PauseMenuOpened(bool opened) {
  // A level may have no event controller, but the HUD still has to hear about the menu.
  if (const auto controller = G::levelEventManager->currentController) controller->OnPauseMenuOpened(opened);
  G::hudPresentationFactory->OnOpenPauseMenu(opened);
}

void F::DialogToggled(bool state) { G::hudPresentationFactory->OnDialogToggled(state); }

void F::UpdateTime(float gameTime, float freezeTime) {
  G::hudPresentationFactory->levelTimerPrefab->UpdateTimer(gameTime, freezeTime);
}

void F::TimeAdded(float timeAdded) { G::hudPresentationFactory->OnTimeAdded(timeAdded); }

void F::FreezeTimeAdded(float freezeTimeAdded, float maxTime) {
  G::hudPresentationFactory->OnFreezeTimeAdded(freezeTimeAdded, maxTime);
}

// The simulation is shifted before its presentation, so the views adjust to customers that already
// have the new time.
void F::TimeReset(float oldTime, float newTime) {
  G::customerFactory->OnTimeReset(oldTime, newTime);
  G::customerPresentationFactory->OnCustomerTimeReset(oldTime, newTime);
}

// Running out of time does not end the level here; the win conditions judge what it means.
void F::TimeRanOut() { G::winConditionManager->OnTimeRanOut(); }
