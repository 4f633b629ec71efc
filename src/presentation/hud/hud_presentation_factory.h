// The level's HUD: sets its widgets up for each level, shows and hides them by group, and passes signals on to them.
#pragma once

#include "simulation/tutorials/tutorial_agent_registry.h"
#include "ui/hub/ui_view.h"

class AssistantCancelQueueView;
class CanvasGroup;
class ComboInfoUI;
class ComboMilestoneInfoUI;
class CustomerStatusBuffTimerUI;
class CustomerTrackerUI;
class HelperButton;
class InventoryUI;
class LevelConstraintProgressUI;
class LevelObjectiveProgressUI;
class LevelTimerUI;
class PauseMenuButton;
class PurchaseInventoryUI;
class Text;
class UIAssetsGatherer;
class WinStreakBuffTimerUI;
enum class ComboMilestoneRewardType : int32_t;

// Lives through three stages that the caller drives: Show, OnGameStarted, OnLevelCompleted. As a
// view it can be shown again for a restart; as a tutorial agent it answers for addresses of its
// own widgets.
class HudPresentationFactory : public UIView, public ITutorialBindingAgent {
 public:
  // One bit for each group, so they combine with |. Everything is 2 + 4 + 16 + 256 + 65536 =
  // 65814. Outside the enum such a combination is an int and needs a cast back to VisibleState.
  enum VisibleState : int32_t {
    Nothing = 0,
    LevelProgress = 2,
    SecondaryObjective = 4,
    Inventory = 16,
    // Inside this class the plain name Helper means this bit and hides the global enum, which has
    // to be written ::Helper.
    Helper = 256,
    Pause = 65536,
    Everything = LevelProgress | SecondaryObjective | Inventory | Helper | Pause,
  };

  Signal<Ref<SceneObject>> UIClicked;

  // It stays transparent until the game has started.
  Task<bool> Show() override;
  Task<bool> Hide(bool forceHide = false, bool animate = true) override;
  void OnGameStarted();
  void OnLevelCompleted();

  // --- Visibility
  void OnHideUi(bool hideUi);
  // Replaces the former mask rather than adding to it: groups left out are hidden.
  void ShowActiveElement(VisibleState state);
  void OnDialogToggled(bool state);
  // Independent of the mask: a group is seen only if its bit is set and the canvas is shown.
  void ToggleUI(bool show);
  void SettingButtonEnabled(bool settingEnabled);

  // --- Time and pause
  void OnTimeAdded(float timeAdded);
  // freezeTimeAdded comes on top of the extra time already in the game state; maxTime goes to the
  // timer's freeze display.
  void OnFreezeTimeAdded(float freezeTimeAdded, float maxTime);
  void OnAppPaused(bool paused);
  bool IsPauseScreenOpened() const;
  void OnOpenPauseMenu(bool paused);

  // --- Widgets
  void UpdateEndlessLevelCustomerCountText();
  void ShowPatienceDecayBlockedEffect(bool flag);
  void OnInventoryFull();
  void SetComboBreakTimer(float duration);
  void HideComboBreakTimer();
  void SetComboMilestoneUIIcon(ComboMilestoneRewardType rewardType, bool animate);
  // The callback is optional and is handed on to the milestone widget.
  void SetComboMilestoneUI(int currentCombo, int targetCombo, bool animate, std::function<void()> onComplete = {});
  Ref<SceneObject> ComboMilestoneIcon() const;
  Task<> SequenceActivateBuff();
  // Awaits the setup of the timers, unlike SequenceActivateBuff, which doesn't wait for its popup.
  Task<> SequenceWinStreakBuff();

  // --- Tutorials
  const std::vector<Ref<SceneObject>>& HudUiElements() const { return hudUiElements; }
  bool CanMatch(const std::string& address) const override;
  Task<Ref<SceneObject>> GetTarget(std::string address) override;

  Ref<LevelObjectiveProgressUI> levelObjectiveProgressUI;
  Ref<LevelConstraintProgressUI> levelConstraintProgressUI;
  Ref<LevelTimerUI> levelTimerPrefab;
  Ref<PauseMenuButton> pauseMenuButtonPrefab;
  Ref<InventoryUI> inventory;
  Ref<HelperButton> patienceHelperButton, freezeHelperButton;
  Ref<CustomerTrackerUI> customerTrackerUI;
  Ref<PurchaseInventoryUI> purchaseInventoryUI;
  // Each has its own remaining time, so one can run while the other is hidden.
  Ref<WinStreakBuffTimerUI> winStreakBuffItemDuration, winStreakBuffStationDuration;
  // Both are reset when the level is completed.
  Ref<CustomerStatusBuffTimerUI> customerStatusPlayerBoostSpeedDuration, customerStatusReduceServiceTimeDuration;
  Ref<ComboInfoUI> comboInfoUI;
  Ref<ComboMilestoneInfoUI> comboMilestoneInfoUI;
  Ref<AssistantCancelQueueView> assistantCancelQueueView;
  Ref<CanvasGroup> canvasGroup;
  std::vector<Ref<SceneObject>> hudUiElements;
  // The mask switches levelProgress, secondaryObjective and pause; the two helper objects serve as
  // tutorial targets.
  Ref<SceneObject> rootObjective, levelProgress, secondaryObjective, pause, patienceHelperObj, freezeHelperObj;
  Ref<SceneObject> patienceDecayBlockedEffect, rootEndlessLevel, rootCancelQueueButton;
  Ref<Text> txtEndlessLevel, txtEndlessLevelCustomerCount;
  // May be empty, so it is tested before its assets are loaded.
  OptionalRef<UIAssetsGatherer> uiAssetGatherer;
  FIELDS(levelObjectiveProgressUI, levelConstraintProgressUI, levelTimerPrefab, pauseMenuButtonPrefab, inventory,
         patienceHelperButton, freezeHelperButton, customerTrackerUI, purchaseInventoryUI, winStreakBuffItemDuration,
         winStreakBuffStationDuration, customerStatusPlayerBoostSpeedDuration, customerStatusReduceServiceTimeDuration,
         comboInfoUI, comboMilestoneInfoUI, assistantCancelQueueView, canvasGroup, hudUiElements, rootObjective,
         levelProgress, secondaryObjective, pause, patienceHelperObj, freezeHelperObj, patienceDecayBlockedEffect,
         rootEndlessLevel, rootCancelQueueButton, txtEndlessLevel, txtEndlessLevelCustomerCount, uiAssetGatherer)

 private:
  void OnCreated() override;
  void SetUpHud();
  void ShowHelpers(bool show);
  bool IsInterruptible() const;
  // Null for an unknown address; both tutorial overrides rest on it.
  Ref<SceneObject> TargetAt(const std::string& address) const;

  // The last mask applied, kept so that the pause button can be worked out again without a new
  // one.
  VisibleState currentVisibleState = Nothing;
  float levelTimeLimit = 0;  // 0 in an untimed level.
  // Holds dialogs back from showing the HUD too early.
  bool gameStarted = false;
  bool gameEnded = false;
  // Half of the pause button's condition; the other half is the Pause bit.
  bool settingButtonEnabled = false;
};
