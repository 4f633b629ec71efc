/*
 * Runs two independent flows: screen changes, chained so that each waits for the one before, and a
 * popup loop that Init starts and that runs on frame after frame. Callers only edit the popup
 * queue; the loop compares its head with the popup shown and enters, exits, covers or uncovers one
 * accordingly. Both flows build their views with Make, load atlases with LoadAtlas and destroy
 * them with Discard. Init must come first, as until then the template maps are empty and every
 * request is dropped.
 */
#include "ui/hub/ui_manager.h"

#include "app/g.h"
#include "app/main.h"
#include "assets/asset_bundle_manager.h"
#include "assets/asset_manager.h"
#include "engine/core/class_registry.h"
#include "engine/core/log.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/scene.h"
#include "framework/zoq.h"

REGISTER_CLASS(UIManager, Component);

namespace {

// A template may be missing from the map or be null in it, as an optional one can; both count as
// none. Later code relies on this test when it calls at().
template <class State>
bool HasBlueprint(const std::map<State, Ref<ZoqUI>>& blueprints, State state) {
  const auto found = blueprints.find(state);
  if (found != blueprints.end() && found->second) return true;
  Log::Warning("The state {} has no template, and is dropped", EnumName(state));
  return false;
}

}  // namespace

void UIManager::Init(Ref<Main> inMain) {
  main = inMain;
  gameUIBlueprintDict = {{ScreenState::LoadingScreen, loadingScreenViewPrefab},
                         {ScreenState::MainMenu, gameViewPrefab},
                         {ScreenState::LevelMenu, levelViewPrefab},
                         {ScreenState::ValidateBundle, validateBundleViewPrefab}};
  popupBlueprintDict = {{PopupState::Loading, loadingPopupPrefab},
                        {PopupState::NoInternet, noInternetPopupPrefab},
                        {PopupState::General, generalPopupPrefab}};
  // Started after the maps are filled, since the loop looks its templates up there.
  Detach(RunPopups());
}

void UIManager::ChangeState(ScreenState newState, std::vector<std::any> vals) {
  // Each change is given the task before it, and becomes the one that the next will wait for. With
  // A running, B waits for A and a later C waits for B, so none is skipped.
  if (HasBlueprint(gameUIBlueprintDict, newState))
    stateChange_ = RunStateChange(stateChange_, newState, {std::move(vals)});
}

// Changes take turns: side by side, the first would leave its screen behind.
Task<> UIManager::RunStateChange(Task<> previous, ScreenState newState, StateChangePayload payload) {
  if (!previous.IsDone()) co_await Until([previous] { return previous.IsDone(); });
  // Until the new screen has entered, currentState names no screen.
  currentState = ScreenState::GameState_Count;
  if (currentUI) {
    co_await currentUI->Exit();
    // The member is emptied before the old screen is destroyed, so CurrentScreen never returns one
    // that has been discarded.
    Discard(std::exchange(currentUI, nullptr));
  }
  currentUI = Make(gameUIBlueprintDict.at(newState), gameUIContainer, EnumName(newState));
  co_await LoadAtlas(*currentUI);
  co_await currentUI->Enter(std::move(payload));
  currentState = newState;
  // The change counts as done a frame after its screen entered, so the next one can't begin in
  // that same frame.
  co_await NextFrame();
}

void UIManager::QueuePopup(PopupState state, std::vector<std::any> vals) {
  if (HasBlueprint(popupBlueprintDict, state)) popupQueues.push_back({state, {std::move(vals)}});
}

// The popup shown, if any, keeps its place in the queue behind this one. With stacking it waits
// beneath; without, it exits and is entered anew from its entry when its turn comes again.
void UIManager::QueuePopupFirst(PopupState state, bool allowStacking, std::vector<std::any> vals) {
  if (HasBlueprint(popupBlueprintDict, state)) popupQueues.push_front({state, {std::move(vals), allowStacking}});
}

void UIManager::PopPopup() {
  if (!popupQueues.empty()) popupQueues.pop_front();
  // Marks the new head so that it can't stack over the popup just closed. From [A, B] with A
  // showing, this leaves [B]; A then exits before B enters, even if B allows stacking.
  if (!popupQueues.empty()) popupQueues.front().processPop = true;
}

bool UIManager::PopupQueueContains(PopupState state) const {
  return std::ranges::count(popupQueues, state, &PendingPopup::state) > 0;
}

// Each pass takes one step toward showing the head of the queue, which may change during that step.
Routine UIManager::RunPopups() {
  while (true) {
    queueEmpty = popupQueues.empty();
    // The overlay also stays on between two popups, while the queue still holds one.
    popupOverlay->SetActive(currentPopup || !queueEmpty);
    if (queueEmpty) {
      // With an empty queue a popup still showing has been popped, so it exits; otherwise the loop
      // idles for a frame.
      co_await (currentPopup ? ExitPopup() : NextFrame());
      continue;
    }

    const PendingPopup& head = popupQueues.front();
    if (!currentPopup) {
      // A covered popup still exists and only regains focus, where a new one has to be made.
      co_await (stackingPopups.contains(head.state) ? RestoreFocus(head.state) : EnterPopup(head));
    } else if (head.state == currentPopupState) {
      co_await NextFrame();
    } else if (StacksOverCurrent(head)) {
      // Nothing is awaited here: the next pass finds no current popup and enters the head on top.
      // With A showing and B put first, B covers A; once B is popped it exits, and A regains
      // focus.
      stackingPopups[currentPopupState] = std::exchange(currentPopup, nullptr);
    } else {
      co_await ExitPopup();
    }
  }
}

// Only a popup that is still in the queue will ever be uncovered again.
bool UIManager::StacksOverCurrent(const PendingPopup& head) const {
  return head.payload.allowPopupStacking && !head.processPop && PopupQueueContains(currentPopupState);
}

// Takes the entry by value, since the queue may drop the original while this waits.
Task<> UIManager::EnterPopup(PendingPopup head) {
  currentPopupState = PopupState::Transitioning;
  currentPopup = Make(popupBlueprintDict.at(head.state), popupContainer, EnumName(head.state));
  PlaceOverlay();
  co_await LoadAtlas(*currentPopup);
  co_await currentPopup->Enter(head.payload);
  // Set only once Enter has ended; from then on the loop can tell that the head is showing.
  currentPopupState = head.state;
}

Task<> UIManager::RestoreFocus(PopupState state) {
  // Taken out of the map, so that a popup is either current or covered, not both. The caller has
  // checked that the state is there, as mapped() needs it.
  currentPopup = stackingPopups.extract(state).mapped();
  PlaceOverlay();
  co_await currentPopup->RegainFocus();
  currentPopupState = state;
}

Task<> UIManager::ExitPopup() {
  // lastPopupState keeps the state that is closing, while the current one reads as in transition
  // until Exit ends.
  lastPopupState = std::exchange(currentPopupState, PopupState::Transitioning);
  co_await currentPopup->Exit();
  currentPopupState = PopupState::PopupState_Count;
  Discard(std::exchange(currentPopup, nullptr));
}

void UIManager::PlaceOverlay() const {
  popupOverlay->SetParent(popupContainer, false);
  // The order matters: the overlay goes above the covered popups, then the current one above the
  // overlay. The other way round, the overlay would lie over the popup it belongs behind.
  popupOverlay->SetAsLastSibling();
  currentPopup->Owner()->SetAsLastSibling();
}

Ref<ZoqUI> UIManager::Make(const Ref<ZoqUI>& blueprint, const Ref<SceneObject>& container, std::string stateName) {
  const Ref<ZoqUI> state = Clone(blueprint, container);
  const Ref<SceneObject> object = state->Owner();
  object->SetLocalPosition(Vec3(0));
  object->SetLocalScale(Vec3(1));
  object->SetLocalEuler(Vec3(0));
  state->handle = {std::move(stateName), state};
  // Init runs after the view is placed and has its handle, whose name is the key of its atlas.
  state->Init();
  object->SetActive(true);
  return state;
}

void UIManager::Discard(const Ref<ZoqUI>& state) {
  state->SetActive(false);
  // Erasing tells whether an atlas was recorded for this state, so the bundle is unloaded only
  // then.
  if (state->enableLoadUnload && atlases.erase(state->handle.stateName) > 0)
    Zoq::Asset()->UnloadBundle(state->assetName, true);
  DestroyNow(state->Owner().Get());
}

// Not a coroutine: the loading steps run within the call, and the task returned waits one frame,
// whether or not there was anything to load.
Task<> UIManager::LoadAtlas(const ZoqUI& state) {
  if (state.enableLoadUnload && !atlases.contains(state.handle.stateName)) {
    if (!Zoq::Asset()->IsAssetLoaded(state.assetName)) G::asset->LoadBundleAsync(state.assetName);
    // Only an atlas that was found is recorded, and Discard goes by that record.
    if (const auto atlas = Zoq::Asset()->GetSpriteAtlas(state.assetName, state.assetName))
      atlases[state.handle.stateName] = atlas;
  }
  return NextFrame();
}
