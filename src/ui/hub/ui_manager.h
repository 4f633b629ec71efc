// The framework's own screens and popups, beside the windows of UIRoot: one screen at a time, and a queue of popups.
// The game uses it for the popup that an offline purchase or sign-in raises.
#pragma once

#include <deque>
#include <map>

#include "ui/states/zoq_ui.h"

class Main;
class SpriteAtlas;
class TutorialUI;

// Each count also means "none": no popup, or a screen that is being changed.
ENUM(ScreenState, LoadingScreen, Gameplay, MainMenu, LevelMenu, ValidateBundle, GameState_Count);
ENUM(PopupState, Loading, NoInternet, General, PopupState_Count, Transitioning);

class UIManager : public Component {
 public:
  void Init(Ref<Main> inMain);

  // These three drop a state that has no template. A callback among the values must be a std::function<void()>.
  void ChangeState(ScreenState newState, std::vector<std::any> vals = {});
  void QueuePopup(PopupState state, std::vector<std::any> vals = {});
  void QueuePopupFirst(PopupState state, bool allowStacking, std::vector<std::any> vals = {});
  // A popup stays at the head of the queue while it shows, and closes itself with this.
  void PopPopup();
  bool PopupQueueContains(PopupState state) const;
  bool IsAtHead(PopupState state) const { return !popupQueues.empty() && popupQueues.front().state == state; }
  // The screen and the popup shown, for the developers' bot, which asks them for a player's next step.
  Ref<ZoqUI> CurrentScreen() const { return currentUI; }
  Ref<ZoqUI> CurrentPopup() const { return currentPopup; }

  OptionalRef<TutorialUI> tutorialUI;
  ScreenState currentState = ScreenState::LoadingScreen;
  PopupState currentPopupState = PopupState::PopupState_Count;
  PopupState lastPopupState = PopupState::PopupState_Count;
  bool queueEmpty = true;

 private:
  struct PendingPopup {
    PopupState state;
    StateChangePayload payload;
    bool processPop = false;  // It became the head because the one before it closed.
  };

  Task<> RunStateChange(Task<> previous, ScreenState newState, StateChangePayload payload);
  Routine RunPopups();
  bool StacksOverCurrent(const PendingPopup& head) const;
  Task<> EnterPopup(PendingPopup head);
  Task<> RestoreFocus(PopupState state);
  Task<> ExitPopup();
  void PlaceOverlay() const;

  static Ref<ZoqUI> Make(const Ref<ZoqUI>& blueprint, const Ref<SceneObject>& container, std::string stateName);
  void Discard(const Ref<ZoqUI>& state);
  Task<> LoadAtlas(const ZoqUI& state);

  Ref<SceneObject> gameUIContainer, popupContainer, popupOverlay;
  Ref<ZoqUI> loadingScreenViewPrefab, gameViewPrefab, levelViewPrefab;
  OptionalRef<ZoqUI> validateBundleViewPrefab;
  Ref<ZoqUI> loadingPopupPrefab, noInternetPopupPrefab, generalPopupPrefab;
  OptionalRef<Main> main;
  FIELDS(gameUIContainer, loadingScreenViewPrefab, gameViewPrefab, levelViewPrefab, validateBundleViewPrefab,
         popupContainer, loadingPopupPrefab, noInternetPopupPrefab, generalPopupPrefab, popupOverlay, main)

  std::map<ScreenState, Ref<ZoqUI>> gameUIBlueprintDict;
  std::map<PopupState, Ref<ZoqUI>> popupBlueprintDict;
  std::deque<PendingPopup> popupQueues;
  Ref<ZoqUI> currentUI, currentPopup;
  std::map<PopupState, Ref<ZoqUI>> stackingPopups;  // Kept beneath the one on top.
  std::map<std::string, Ref<SpriteAtlas>> atlases;  // By state name.
  Task<> stateChange_;
};
