// Signals of a level's end, and of the offer to continue. Several receivers hear of the end twice, and must bear it.
#include "app/g.h"
#include "app/game_support.h"
#include "app/signals/f.h"
#include "app/signals/living.h"
#include "data/db/collection_book_rows.h"
#include "data/save/user_data.h"
#include "events/dollar_dash/dollar_dash_manager.h"
#include "events/spa_pass/spa_pass_service.h"
#include "events/time_limited_spa/time_limited_spa_manager.h"
#include "framework/audio/audio_player.h"
#include "framework/audio/audio_type.h"
#include "meta/collection_book/collection_book_manager.h"
#include "meta/saga/level_info_data.h"
#include "meta/saga/saga_map_service.h"
#include "meta/upgrades/upgrade_service.h"
#include "presentation/customers/customer_presentation_factory.h"
#include "presentation/hud/hud_presentation_factory.h"
#include "presentation/hud/inventory_ui.h"
#include "presentation/hud/level_constraint_progress_ui.h"
#include "presentation/hud/level_timer_ui.h"
#include "presentation/hud/pause_menu_button.h"
#include "presentation/stations/station_presentation_factory.h"
#include "services/ads/interstitial_ad_handler.h"
#include "services/tracking/tracking_handler.h"
#include "simulation/customers/customer_factory.h"
#include "simulation/level/game_time_manager.h"
#include "simulation/level/level_data_service.h"
#include "simulation/level/level_data_storage.h"
#include "simulation/level/level_event_manager.h"
#include "simulation/level/level_progress.h"
#include "simulation/level/level_reward.h"
#include "simulation/level/level_settlement.h"
#include "simulation/level/player_progress_service.h"
#include "simulation/level/win_condition.h"
#include "simulation/level/win_condition_manager.h"
#include "simulation/staff/assistant.h"
#include "simulation/staff/assistant_factory.h"
#include "simulation/staff/inventory_service.h"
#include "simulation/stations/combo_manager.h"
#include "simulation/stations/customer_register_queue.h"
#include "simulation/stations/station.h"
#include "simulation/stations/station_factory.h"
#include "ui/hub/ui_root.h"
#include "ui/in_level/pause_menu.h"
#include "ui/lobby/popup_auto_surface_manager.h"
#include "ui/near_miss/near_miss_handler.h"
#include "ui/near_miss/near_miss_window.h"
#include "ui/results/level_difficulty_service.h"
#include "ui/results/level_finished_window_factory.h"

namespace {

// Shared by completion and abandonment, so the HUD's OnLevelCompleted also runs when the player
// gives up. LevelEnded does not call this.
void ClearCustomerWidgets() {
  G::customerPresentationFactory->DestroyAllCustomerUI();
  G::customerPresentationFactory->HideCustomerDragTooltip(true);
  G::hudPresentationFactory->OnLevelCompleted();
}

// Runs from LevelCompleted and again from LevelEnded, so each call in it must be harmless on a
// level already cleared. The inventory is emptied in two places, the HUD's display and the service
// that holds the items; clearing just one would leave them disagreeing. LevelAbandoned makes the
// same five calls itself, with others in between, so keep the two in step.
void ClearStationsAndHands() {
  G::stationFactory->OnLevelEnded();
  G::customerRegisterQueue->OnLevelEnded();
  G::stationPresentationFactory->OnLevelEnded();
  G::hudPresentationFactory->inventory->SetEmptyInventory();
  G::inventoryService->Clear();
}

// All four ways out of a level in this file call this without asking whether an effect is active,
// so both removals must accept that there is nothing to remove.
void EndPatienceEffects() {
  G::levelDataService->RemoveInfinitePatience();
  G::levelDataService->RemoveFreezePatience();
}

// Walks a copy of the assistants, so one that changes the list in its handler does not break the
// loop.
void ActOutResult(bool levelPassed) {
  for (const auto& assistant : Living(G::assistantFactory->assistants)) assistant->OnGameEnded(levelPassed);
  G::audioPlayer->PlayOneShot(levelPassed ? AudioType::Talvenia_Win : AudioType::Talvenia_Lose);
}

// The float divisor keeps the fraction even if the delay is an integer: 1500 becomes 1.5, where
// integer division would give 1.
Task<> LetTheActPlay() { return LevelSettlement::ActOut(G::animationDelay / 1000.0f); }

// Each station is told here individually, while ClearStationsAndHands later tells the factory as a
// whole. Both end handlers keep this order.
void StopLevel() {
  G::gameTimeManager->LevelEnd();
  G::customerPresentationFactory->SetGameActive(false);
  for (const auto& station : Living(G::stationFactory->Stations)) station->OnLevelEnded();
  G::hudPresentationFactory->levelTimerPrefab->OnLevelEnded();
}

}  // namespace

// Clears the field when play is over, without showing a result or saving: LevelEnded and
// TLSLevelEnded do that.
void F::LevelCompleted() {
  G::customerFactory->OnLevelCompleted();
  G::spaPassService->TryUpdateEventStatus();
  ClearCustomerWidgets();
  ClearStationsAndHands();
  EndPatienceEffects();
  G::collectionBookManager->CheckFeatureProgression();
  G::ComboManager->ForceBreakCombo();
}

void F::LevelAbandoned() {
  G::levelEventManager->OnLevelAbandoned();
  G::nearMissHandler->OnLevelAbandoned();
  G::stationFactory->OnLevelEnded();
  G::customerRegisterQueue->OnLevelEnded();
  ClearCustomerWidgets();
  TrackingHandler& tracking = *G::gameSupport->trackingHandler;
  // Exactly one of the two events is sent, so an endless run is never counted as an ordinary
  // abandoned level.
  G::levelDataStorage->isEndlessLevel ? tracking.TrackEndlessLevelAbandoned() : tracking.TrackLevelAbandoned();
  // The customer factory gets the same call as on completion, so it cannot tell from this that the
  // level was abandoned.
  G::customerFactory->OnLevelCompleted();
  G::stationPresentationFactory->OnLevelEnded();
  G::hudPresentationFactory->inventory->SetEmptyInventory();
  G::interstitialAdHandler->OnLevelEnded(false);
  G::inventoryService->Clear();
  EndPatienceEffects();
  G::ComboManager->ForceBreakCombo();
}

// Has two halves, split by the wait. Before it, the result is acted out and the window prepared;
// after it, progress is recorded, the level stopped, the window filled, the field cleared and the
// save made.
Task<> F::LevelEnded(LevelInfoData levelInfo, bool levelPassed, int starsToShow, std::vector<LevelReward> rewards,
                     std::vector<LevelReward> otherRewards, std::shared_ptr<LevelProgress> progress, int64_t spaPoints,
                     int64_t spaRushPoints) {
  // Set before the wait, so the reason for the next automatic popup is already known while the act
  // plays.
  G::popupAutoSurfaceManager->SetTriggerAutoSurface(levelPassed ? AutoSurfaceSource::WinLevel
                                                                : AutoSurfaceSource::LoseLevel);
  ActOutResult(levelPassed);
  G::levelFinishedWindowFactory->PrepareWindow(levelPassed);
  co_await LetTheActPlay();

  // The settlement holds the save until this has run: the level's payout, its progress and its window's rewards reach
  // the disk in one write, made as the result window opens.
  G::playerProgressService->OnLevelEnded(starsToShow, levelPassed);
  G::levelDifficultyService->OnLevelEnded(levelInfo, levelPassed);
  // Comes after the wait, so the customer presentation and the stations are not told to stop while
  // the characters still act out the result.
  StopLevel();
  G::levelFinishedWindowFactory->OnLevelEnded(levelInfo, levelPassed, starsToShow, rewards, otherRewards, progress,
                                              spaPoints, spaRushPoints);
  ClearStationsAndHands();
  G::upgradeService->OnLevelEnded(levelInfo, levelPassed);
  G::DollarDashManager->OnLevelEnd(rewards);
  EndPatienceEffects();
  G::ComboManager->ForceBreakCombo();
  if (levelPassed) {
    // The highest unlocked level is read after the progress service has handled the end, so it
    // includes whatever that call unlocked. Moving this above it could report an old level.
    G::collectionBookManager->UpdateVIPUnlockProgress(VIPUnlockType::ReachLevel,
                                                      G::sagaMapService->GetMaxTotalUnlockedLevel(), true);
  } else {
    G::gameSupport->trackingHandler->TrackLevelFail();
  }
  // Stays last, so that changes made by the services above are in place when the save is
  // requested.
  G::Save(true);
}

Task<> F::TLSLevelEnded(int level, bool levelPassed, int starsToShow, std::vector<LevelReward> rewards,
                        std::vector<LevelReward> otherRewards, std::shared_ptr<LevelProgress> progress) {
  G::popupAutoSurfaceManager->SetTriggerAutoSurface(levelPassed ? AutoSurfaceSource::WinTLSLevel
                                                                : AutoSurfaceSource::LoseTLSLevel);
  ActOutResult(levelPassed);
  // Only a win prepares the window and waits. A loss plays its sound and animation but goes
  // straight on, so it runs to the end without suspending.
  if (levelPassed) {
    G::levelFinishedWindowFactory->PrepareWindow(levelPassed);
    co_await LetTheActPlay();
  }

  StopLevel();
  // The failure reaches the manager before the result window is built, so the window opens on the
  // updated state.
  if (!levelPassed) G::timeLimitedSpaManager->OnTLSLevelFail();
  G::levelFinishedWindowFactory->OnTLSLevelEnded(level, levelPassed, starsToShow, rewards, otherRewards, progress);
  ClearStationsAndHands();
  EndPatienceEffects();
  G::ComboManager->ForceBreakCombo();
  // Assigned on both outcomes, so a win clears the mark of an earlier loss. It must precede the
  // save below.
  G::userData->justFailedLevel = !levelPassed;
  if (!levelPassed) G::gameSupport->trackingHandler->TrackLevelFail();
  G::Save(true);
}

void F::NearMissResolved(bool purchased, bool usedRV) { G::nearMissHandler->OnNearMissResolved(purchased, usedRV); }

void F::HideNearMiss(bool hide) {
  const auto window = G::uiRoot->NearMiss.IfLoaded();
  // The window's task is detached, so this returns without waiting for the animation to finish.
  if (window) hide ? Detach(window->Hide()) : Detach(window->Reshow());
}

void F::DebugEndGame(bool victory, bool withMoney) {
  G::customerFactory->OnDebugEndGameSignal(victory);
  G::levelEventManager->OnDebugEndGame(victory, withMoney);
  G::winConditionManager->OnDebugVictory(victory);
  // The menu exists only if it has been opened, so the clone may be null. Closing it is detached,
  // too.
  if (const auto menu = G::hudPresentationFactory->pauseMenuButtonPrefab->pauseMenuClone) {
    Detach(menu->GetComponent<PauseMenu>()->OnClose());
  }
}

// The perfect result has to be simulated first, because raising the last customer's departure then
// lets the level end by its usual signal.
void F::DebugPerfectEndGame() {
  LevelSettlement::SimulatePerfectPlay();
  LastCustomerDespawned();
}

void F::AddAdditionalCustomers(int additionalCustomers) {
  G::customerFactory->AddAdditionalCustomers(additionalCustomers);
}

void F::AddBackMissingCustomers(int defaultCustomerCount) {
  G::customerFactory->AddBackMissedCustomers(defaultCustomerCount);
}

void F::ContinuePlay() { G::levelProgress->OnContinuePlay(); }

void F::FillUpCustomerPatience() {
  G::customerFactory->OnFillUpCustomerPatience();
  G::levelProgress->OnFillUpCustomerPatience();
  G::customerPresentationFactory->RestorePatience();

  const auto constraints = G::levelDataStorage->isEndlessLevel
                               ? G::levelDataService->GetEndlessLevelWinConstraints()
                               : G::levelDataService->GetWinConstraints(G::levelDataStorage->LevelInfo);
  // Only the first constraint is looked at, and the empty check protects the index. With
  // LostRequest and a value of 3, the display is set to a limit of 3 with 0 lost.
  if (!constraints.empty() && constraints[0].winType == WinType::LostRequest) {
    G::hudPresentationFactory->levelConstraintProgressUI->SetRequestsLost(constraints[0].value, 0);
  }
}

// Unlike the full refill, this leaves the level progress and the lost-request display untouched.
void F::FillUpCustomerPatience(float percentage, bool showParticle) {
  G::customerFactory->OnFillUpCustomerPatience(percentage, showParticle);
  G::customerPresentationFactory->RestorePatienceAnimateFill();
}

void F::ShowCustomerPatienceFilledParticle() { G::customerFactory->ShowPatienceFilledParticle(); }
