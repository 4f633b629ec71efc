/*
 * Prepares the HUD for a level and routes later signals to its widgets. Show makes it transparent,
 * clears the game flags and runs SetUpHud; OnGameStarted then makes it visible and starts the
 * combo widgets. Two kinds of hiding work side by side: ToggleUI fades the whole canvas group,
 * while ShowActiveElement switches single groups by a bit mask. The current mask, the pause
 * button's own flag and the time limit are shared by the visibility methods. It also resolves
 * tutorial addresses to objects while it is registered as an agent.
 */
#include "presentation/hud/hud_presentation_factory.h"

#include "app/g.h"
#include "app/game_support.h"
#include "app/scenes/scene_loader.h"
#include "app/scenes/stage_type.h"
#include "assets/asset_manager.h"
#include "commerce/currency/currency_type.h"
#include "commerce/currency/player_currency_service.h"
#include "commerce/shop/purchase_inventory_ui.h"
#include "commerce/store/iap_handler.h"
#include "data/config/game_config.h"
#include "data/config/level_config.h"
#include "data/config/live_event_config.h"
#include "data/liveevents/live_event_types.h"
#include "data/save/user_data.h"
#include "engine/core/class_registry.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "events/win_streak/in_game_buff_popup.h"
#include "events/win_streak/lo_win_streak_buff_manager.h"
#include "events/win_streak/win_streak_buff_timer_ui.h"
#include "framework/audio/audio_player.h"
#include "framework/audio/audio_type.h"
#include "meta/saga/saga_map_service.h"
#include "meta/upgrades/upgrade_service.h"
#include "presentation/hud/combo_info_ui.h"
#include "presentation/hud/combo_milestone_info_ui.h"
#include "presentation/hud/customer_status_buff_timer_ui.h"
#include "presentation/hud/customer_tracker_ui.h"
#include "presentation/hud/helper_button.h"
#include "presentation/hud/inventory_ui.h"
#include "presentation/hud/level_constraint_progress_ui.h"
#include "presentation/hud/level_objective_progress_ui.h"
#include "presentation/hud/level_timer_ui.h"
#include "presentation/hud/pause_menu_button.h"
#include "presentation/level_lookups.h"
#include "presentation/staff/assistant_cancel_queue_view.h"
#include "simulation/level/game_state.h"
#include "simulation/level/level_data_service.h"
#include "simulation/level/level_data_storage.h"
#include "simulation/level/level_event_manager.h"
#include "simulation/level/level_progress.h"
#include "simulation/level/win_service.h"
#include "simulation/stations/combo_manager.h"
#include "simulation/tutorials/tutorial_service.h"
#include "simulation/tutorials/tutorial_type.h"
#include "ui/hub/ui_root.h"
#include "ui/hub/window_slot.h"
#include "ui/in_level/helper.h"
#include "ui/in_level/helper_service.h"
#include "ui/widgets/ui_assets_gatherer.h"

REGISTER_CLASS(HudPresentationFactory, UIView);

namespace {

constexpr std::string_view patienceHelper = "ui/hud/helper/patience";
constexpr std::string_view freezeHelper = "ui/hud/helper/freeze";
constexpr std::string_view timerUI = "ui/hud/timer";
constexpr std::string_view inventoryUI = "ui/hud/inventory";
constexpr std::string_view comboUnlimited = "ui/hud/combo/unlimited";
constexpr std::string_view comboMilestone = "ui/hud/combo/milestone";

bool UsesComboMilestone() { return G::gameConfig->abTestConfig.useComboMilestone; }

void SetShown(const Ref<UIView>& view, bool shown) { Detach(shown ? view->Show() : view->Hide()); }

// Picks between running and hiding a timer by its remaining seconds. The hide is detached and an
// empty task returned, so the caller doesn't wait for it.
Task<> StartBuffTimer(Ref<WinStreakBuffTimerUI> timer, LOWinStreakBuffRewardType buff, float seconds, bool isMaxed) {
  if (seconds > 0) return timer->Setup(buff, seconds, isMaxed);
  Detach(timer->Hide(true, false));
  return {};
}

}  // namespace

void HudPresentationFactory::OnCreated() {
  // Passes the pause button's clicks on, so listeners need only this object's signal.
  pauseMenuButtonPrefab->UIButtonClicked.Add(this, [this](Ref<SceneObject> element) { UIClicked(element); });
}

Task<bool> HudPresentationFactory::Show() {
  // Comes before the first wait, so that the HUD can't be seen while the base view is being shown.
  ToggleUI(false);
  if (!co_await UIView::Show()) co_return false;
  G::tutorialAgentRegistry->Register(this);
  // Cleared on each Show, so a restarted level counts as neither started nor ended.
  gameStarted = gameEnded = false;
  if (uiAssetGatherer) uiAssetGatherer->LoadAssets(UIAssetsGatherer::BundleType::Global);
  SetUpHud();
  co_return true;
}

// Ignores both arguments. The frame's wait lets a new Show come in first, in which case the
// tutorial registration must stay.
Task<bool> HudPresentationFactory::Hide(bool, bool) {
  if (!co_await UIView::Hide(false, true)) co_return false;
  co_await NextFrame();
  // A restart shows it again at once.
  if (!IsShow()) G::tutorialAgentRegistry->Unregister(this);
  co_return true;
}

void HudPresentationFactory::SetUpHud() {
  const LevelDataStorage& level = *G::levelDataStorage;
  levelTimeLimit = G::levelDataService->GetLevelTimeLimit(level.LevelInfo);
  const auto winCondition = G::levelDataService->CurrentWinCondition();
  // Without a win condition only levelTimeLimit is set; the widgets and the visibility mask stay
  // as they were.
  if (!winCondition) return;

  rootObjective->SetActive(!level.isEndlessLevel);
  rootEndlessLevel->SetActive(level.isEndlessLevel);
  if (level.isEndlessLevel) {
    txtEndlessLevel->SetCopyKey("HUD_endless_customers");
    UpdateEndlessLevelCustomerCountText();
  }

  levelTimerPrefab->SetUp(levelTimeLimit);
  levelTimerPrefab->ResetFreezeUI();
  levelTimerPrefab->UpdateTimer(0, 0);

  const int64_t gems = G::playerCurrencyService->GetCount(CurrencyType::Gems);
  const int goal = WinService::CalculateGoal(*winCondition, gems, G::userData->Progress.DifficultyRating);
  if (!level.isTLSSaga && !level.isEndlessLevel) G::upgradeService->SetLevelDynamicTarget(level.LevelInfo);
  levelObjectiveProgressUI->SetUp(*winCondition, goal, G::sagaMapService->sagaMapId);

  const auto constraints = G::levelDataService->CurrentWinConstraints();
  // Just the first constraint gets a display; with none, the widget is made invisible.
  if (constraints.empty()) {
    levelConstraintProgressUI->SetInvisible();
  } else {
    levelConstraintProgressUI->SetUp(constraints.front());
  }

  customerTrackerUI->SetUp();
  // Must follow SetUp, which turns the tracker on in every untimed level, endless ones included.
  if (level.isEndlessLevel) customerTrackerUI->SetActive(false);
  // Set before the next call, which reads it to decide on the pause button.
  settingButtonEnabled = true;
  ShowActiveElement(Everything);
}

void HudPresentationFactory::OnGameStarted() {
  gameStarted = true;
  ToggleUI(true);
  G::ComboManager->InitCombo();
  comboInfoUI->OnLevelStarted();
  // The milestone widget needs both the unlocked combo and the config switch; its tutorial is
  // tried under the same condition.
  const bool hasMilestones = G::ComboManager->IsComboUnlocked() && UsesComboMilestone();
  comboMilestoneInfoUI->Show(hasMilestones);
  if (hasMilestones) {
    comboMilestoneInfoUI->OnLevelStarted();
    Detach(G::tutorialService->TryStartSpecificTutorial(TutorialType::ComboMilestone));
  }
  ShowPatienceDecayBlockedEffect(false);
}

void HudPresentationFactory::OnLevelCompleted() {
  // From here IsInterruptible is false, so sending the app to the background no longer opens the
  // pause menu.
  gameEnded = true;
  customerStatusPlayerBoostSpeedDuration->Reset();
  customerStatusReduceServiceTimeDuration->Reset();
  comboInfoUI->OnLevelCompleted();
  comboMilestoneInfoUI->OnLevelCompleted();
}

// --- Visibility

void HudPresentationFactory::OnHideUi(bool hideUi) {
  if (!hideUi) return ShowActiveElement(Everything);
  // The offer to continue speaks of the goal, so that stays in sight.
  ShowActiveElement(G::uiRoot->NearMiss.IsOpen() ? LevelProgress : Nothing);
}

// Applies a mask of groups. For LevelProgress, which is 2, the tests against 4, 16, 256 and 65536
// all give 0, so the goal stays and the rest, pause button included, is hidden.
void HudPresentationFactory::ShowActiveElement(VisibleState state) {
  currentVisibleState = state;
  levelProgress->SetActive(state & LevelProgress);
  secondaryObjective->SetActive(state & SecondaryObjective);
  SetShown(inventory, state & Inventory);
  ShowHelpers(state & Helper);
  // Passes the flag its own value, just to have the pause button worked out again. It must come
  // after currentVisibleState is stored.
  SettingButtonEnabled(settingButtonEnabled);
}

void HudPresentationFactory::ShowHelpers(bool show) {
  // The time-limited spa offers this helper even when helpers are still locked.
  const bool patience = show && (InTimeLimitedSpa() || G::helperService->IsHelpersUnlocked());
  // The button's parent is switched along with the view, so what surrounds the button goes too.
  patienceHelperButton->Owner()->Parent()->SetActive(patience);
  SetShown(patienceHelperButton, patience);
  // Freezing needs a clock to stop: with a limit of 0 the button stays hidden even if unlocked.
  SetShown(freezeHelperButton, show && levelTimeLimit > 0 && G::helperService->IsFreezeUnlocked());
}

void HudPresentationFactory::OnDialogToggled(bool state) {
  // Before the start, closing a dialog must not reveal the HUD that Show made transparent.
  if (gameStarted) ToggleUI(!state);
}

// Changes visibility and input for the whole canvas at once. No widget is switched on or off, so
// the groups chosen by ShowActiveElement are still right when it returns.
void HudPresentationFactory::ToggleUI(bool show) {
  canvasGroup->alpha = show ? 1 : 0;
  canvasGroup->blocksRaycasts = canvasGroup->interactable = show;
}

// The button needs both the caller's consent and the Pause bit. The consent is remembered, so a
// later change of mask doesn't bring back a button that was turned off.
void HudPresentationFactory::SettingButtonEnabled(bool settingEnabled) {
  settingButtonEnabled = settingEnabled;
  pause->SetActive(settingEnabled && (currentVisibleState & Pause));
}

// --- Time and pause

void HudPresentationFactory::OnTimeAdded(float timeAdded) { levelTimerPrefab->SetUp(levelTimeLimit + timeAdded); }

void HudPresentationFactory::OnFreezeTimeAdded(float freezeTimeAdded, float maxTime) {
  // OnTimeAdded expects the whole extra time, since it adds it to the unchanged level limit. With
  // a limit of 60, 10 extra so far and 5 of freeze, the timer is set up with 75; passing 5 alone
  // would lose the 10.
  OnTimeAdded(G::gameState->TimeState.ExtraLevelTime + freezeTimeAdded);
  levelTimerPrefab->SetFreezeMaxTime(maxTime);
  G::audioPlayer->PlayClip(AudioType::booster_effect);
}

// Coming back to the app does nothing here; the menu stays open until something else closes it.
void HudPresentationFactory::OnAppPaused(bool paused) {
  if (paused && IsInterruptible()) pauseMenuButtonPrefab->OpenPauseMenu();
}

// Tells whether the pause menu may open by itself. It may not outside a level, after the level's
// end, over an open pause menu or a listed window, during a purchase, or while a tutorial runs.
bool HudPresentationFactory::IsInterruptible() const {
  if (G::sceneLoader->StageType != StageType::Level || gameEnded || IsPauseScreenOpened()) return false;
  const UIRoot& ui = *G::uiRoot;
  // A window that isn't in this list doesn't hold the pause menu back.
  const std::initializer_list<const IUIWindow*> windows{&ui.NearMiss,          &ui.ShopUi,
                                                        &ui.OutOfHelpersUi,    &ui.PurchaseConfirmationUi,
                                                        &ui.PurchaseSuccessUi, &ui.MoreCustomersSpecialOffer,
                                                        &ui.SpecialOfferUi};
  return std::ranges::none_of(windows, &IUIWindow::IsOpen) && !G::gameSupport->iapHandler->IsProcessingIAP() &&
         !G::tutorialService->IsRunning() && !G::levelEventManager->isRunningTutorial;
}

bool HudPresentationFactory::IsPauseScreenOpened() const { return pauseMenuButtonPrefab->IsPauseMenuOpened(); }

void HudPresentationFactory::OnOpenPauseMenu(bool paused) {
  comboInfoUI->SetPause(paused);
  comboMilestoneInfoUI->SetPause(paused);
}

// --- Widgets

void HudPresentationFactory::UpdateEndlessLevelCustomerCountText() {
  txtEndlessLevelCustomerCount->SetText(std::to_string(G::levelProgress->ServedCustomers()));
}

void HudPresentationFactory::ShowPatienceDecayBlockedEffect(bool flag) { patienceDecayBlockedEffect->SetActive(flag); }

void HudPresentationFactory::OnInventoryFull() { inventory->BounceInventory(); }

void HudPresentationFactory::SetComboBreakTimer(float duration) {
  const int combo = G::ComboManager->GetCurrentCombo();
  // The config switch chooses one widget for the timer. HideComboBreakTimer makes the same test,
  // and the two must agree or the hide would reach the wrong widget.
  if (UsesComboMilestone()) {
    comboMilestoneInfoUI->ShowTimer(combo, duration);
  } else {
    comboInfoUI->ShowWithDuration(combo, duration);
  }
}

void HudPresentationFactory::HideComboBreakTimer() {
  if (UsesComboMilestone()) {
    comboMilestoneInfoUI->HideTimer();
  } else {
    comboInfoUI->Hide();
  }
}

void HudPresentationFactory::SetComboMilestoneUIIcon(ComboMilestoneRewardType rewardType, bool animate) {
  comboMilestoneInfoUI->SetIcon(rewardType, animate);
}

void HudPresentationFactory::SetComboMilestoneUI(int currentCombo, int targetCombo, bool animate,
                                                 std::function<void()> onComplete) {
  comboMilestoneInfoUI->Refresh(currentCombo, targetCombo, animate, std::move(onComplete));
}

Ref<SceneObject> HudPresentationFactory::ComboMilestoneIcon() const { return comboMilestoneInfoUI->particleTarget; }

// Opens the buff popup if the event is available, its bundle is loaded, the level has the buff
// active and at least one of the two totals isn't zero. Nothing here is awaited: the popup is
// detached, so the sequence goes on while it is open.
Task<> HudPresentationFactory::SequenceActivateBuff() {
  using enum LOWinStreakBuffRewardType;
  const auto& buffs = G::loWinStreakBuffManager;
  if (!buffs->IsLiveOpsAvailable() || !G::asset->IsLiveOpsBundleLoaded(LiveOpsType::WinStreakBuff)) return {};
  if (!G::levelDataStorage->loWinStreakBuffActive) return {};
  if (!buffs->GetBuffTotal(DecreaseItemsGenerationDuration) && !buffs->GetBuffTotal(DecreaseStationsDuration))
    return {};

  const auto popup = G::uiRoot->LOWinStreakBuffInGameBuffPopup.GetWindow();
  // The popup is filled before it is shown.
  popup->Setup();
  Detach(popup->Show());
  return {};
}

Task<> HudPresentationFactory::SequenceWinStreakBuff() {
  using enum LOWinStreakBuffRewardType;
  // Held by value, since this coroutine suspends below and then uses it again.
  const auto buffs = G::loWinStreakBuffManager;
  if (!buffs->IsLiveOpsAvailable()) co_return;
  const auto [itemSeconds, stationSeconds] = buffs->buffTimeRemaining;
  const bool isMaxed = buffs->IsMilestoneCompleted();
  // Both timers are handled together. With 30 item seconds and 0 station seconds, the first is set
  // up for 30 and the second hidden.
  co_await WhenAll({StartBuffTimer(winStreakBuffItemDuration, DecreaseItemsGenerationDuration, itemSeconds, isMaxed),
                    StartBuffTimer(winStreakBuffStationDuration, DecreaseStationsDuration, stationSeconds, isMaxed)});
  // Set once both tasks have finished, so the flag isn't up while a timer is still being set up.
  // It is also set when both times were 0.
  buffs->buffTimerActive = true;
}

// --- Tutorials

Ref<SceneObject> HudPresentationFactory::TargetAt(const std::string& address) const {
  // Addresses must match in full; anything else falls through to null, which CanMatch takes as no
  // match.
  if (address == patienceHelper) return patienceHelperObj;
  if (address == freezeHelper) return freezeHelperObj;
  if (address == timerUI) return levelTimerPrefab->Owner();
  if (address == inventoryUI) return inventory->container;
  if (address == comboUnlimited) return comboInfoUI->Owner();
  if (address == comboMilestone) return comboMilestoneInfoUI->Owner();
  return nullptr;
}

// Also false for a known address whose object reference is empty.
bool HudPresentationFactory::CanMatch(const std::string& address) const { return static_cast<bool>(TargetAt(address)); }

Task<Ref<SceneObject>> HudPresentationFactory::GetTarget(std::string address) { co_return TargetAt(address); }
