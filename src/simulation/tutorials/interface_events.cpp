#include "simulation/tutorials/interface_events.h"

#include "app/g.h"
#include "engine/core/class_registry.h"
#include "engine/core/frame.h"
#include "engine/scene/scene_object.h"
#include "meta/home_decor/home_decor_manager.h"
#include "meta/home_decor/home_decor_room_view.h"
#include "meta/saga/saga_map_handler.h"
#include "simulation/level_events/level_event_controllers.h"
#include "simulation/tutorials/group_event_controller.h"
#include "simulation/tutorials/tutorial_agent_registry.h"
#include "simulation/tutorials/tutorial_highlight_ui.h"
#include "simulation/tutorials/tutorial_ui_factory.h"
#include "ui/lobby/lobby_ui.h"

namespace {

// An element that no agent has produced by then is given up.
constexpr double kSecondsToFindElement = 3;

const TutorialAgentRegistry& Agents() { return *G::tutorialAgentRegistry; }

// A window that was closed keeps its elements, hidden where they last stood; a lesson pointing at one would darken a
// screen that no longer shows it, and wait for a tap that cannot land on it. Only an element on screen is a target.
bool IsShown(const Ref<SceneObject>& target) { return target && target->ActiveInHierarchy(); }

// A step that shows or hides an element acts on it wherever it stands: showing is how a hidden one comes back.
bool Exists(const Ref<SceneObject>& target) { return bool(target); }

// Asks the first agent that knows the address, every frame until it gives something or the time is up.
Task<std::vector<Ref<SceneObject>>> FindWithin(std::string address, CancellationToken token) {
  const double deadline = Frame::RealTime() + kSecondsToFindElement;
  while (true) {
    std::vector<Ref<SceneObject>> found;
    if (const auto agent = Agents().BindingAgentOf(address)) {
      // The agent may wait for its window to settle; that wait is its own, not bounded by the step.
      if (const auto target = co_await agent->GetTarget(address); Exists(target)) found.push_back(target);
    }
    if (!found.empty()) co_return found;
    co_await NextFrame(token);
    if (Frame::RealTime() >= deadline) co_return {};
  }
}

}  // namespace

class LevelEventControllers::HighlightTutorialAgentController : public EventController<IHighlightObjectEvent> {
 public:
  using EventController::EventController;

  void Dispose() override { Destroy(); }
  void Destroy() {
    if (highlight) ::Destroy(highlight->Owner());
  }

 protected:
  Task<> RunInternal(CancellationToken token) override {
    const auto& event = *levelEvent;
    clickReceived = false;
    bool matched = false;
    const double deadline = Frame::RealTime() + kSecondsToFindElement;
    while (true) {
      if (const auto agent = Agents().BindingAgentOf(event.Address())) {
        if (const auto target = co_await agent->GetTarget(event.Address()); IsShown(target)) {
          matched = co_await Highlight(agent, target, token);
        }
      }
      co_await NextFrame(token);
      if (matched || Frame::RealTime() >= deadline) break;
    }
    if (!matched || !(event.RemoveOnTapAnywhere() || event.RemoveOnTapHighlight())) co_return;
    co_await Until([this] { return clickReceived; }, token);
    Destroy();
  }

 private:
  // The overlay holds the screen from the first, also while the agent brings the element into sight, where a tap on
  // the upgrade screen's Play meanwhile once began the level. It darkens the screen only as it cuts the element out,
  // once the element is there: a player who tapped the upgrades' line away within a second and a half saw the whole
  // screen dark with nothing lit for two seconds, as the list scrolled on to the station just unlocked and back to the
  // card. False where the element's window closed meanwhile.
  Task<bool> Highlight(Ref<ITutorialBindingAgent> agent, Ref<SceneObject> target, CancellationToken token) {
    const auto& event = *levelEvent;
    highlight = G::tutorialUIFactory->CreateHighlightUI();
    if (event.FingerOnly()) highlight->ToggleMask(false);
    if (event.TransparentOverlay()) highlight->ToggleTransparentOverlay(true);
    highlight->SetSeen(false);
    co_await agent->BringIntoSight(target);
    token.ThrowIfCancelled();
    if (!IsShown(target)) {
      Destroy();
      co_return false;
    }
    if (event.WaitExtraFrame()) co_await EndOfFrame(token);
    highlight->SetSeen(true);
    highlight->AddHighlightedObjectUi(target, token, event.SizeOffset(), event.FingerOffset(), event.PositionOffset(),
                                      event.FingerRotation(), true, event.FingerMirrored(),
                                      event.FingerUseAnchoredPosition());
    const auto onClick = [this] { clickReceived = true; };
    if (event.RemoveOnTapAnywhere()) highlight->TapAnywhere.Add(this, onClick);
    if (event.RemoveOnTapHighlight()) highlight->TapOnHighlight.Add(this, onClick);
    co_return true;
  }

  Ref<TutorialHighlightUI> highlight;
  bool clickReceived = false;
};

class LevelEventControllers::HighlightMultipleTutorialAgentController
    : public EventController<IHighlightMultipleObjectsEvent> {
 public:
  explicit HighlightMultipleTutorialAgentController(Ref<IHighlightMultipleObjectsEvent> event)
      : EventController(event), targets(event->Addresses()) {}

  void Dispose() override {
    for (const auto& highlight : std::exchange(highlights, {})) {
      if (highlight) ::Destroy(highlight->Owner());
    }
  }

 protected:
  Task<> RunInternal(CancellationToken token) override {
    for (int i = std::ssize(targets) - 1; i >= 0; --i) {
      const std::string address = targets[i];
      const auto agent = Agents().BindingAgentOf(address);
      if (!agent) continue;
      const auto target = co_await agent->GetTarget(address);
      token.ThrowIfCancelled();
      if (!IsShown(target)) continue;
      const auto highlight = G::tutorialUIFactory->CreateHighlightUI();
      highlight->AddHighlightedObjectUi(target, token, {}, {}, {}, 0, true, false, false);
      highlights.push_back(highlight);
      targets.erase(targets.begin() + i);
    }
  }

 private:
  std::vector<std::string> targets;  // Still to highlight.
  std::vector<Ref<TutorialHighlightUI>> highlights;
};

class LevelEventControllers::TutorialIsUiOpenEventController : public EventController<IWaitUiOpenEvent> {
 public:
  using EventController::EventController;
  bool IsOpen() const { return Agents().IsOpen(levelEvent->Address()).value_or(false); }

 protected:
  Task<> RunInternal(CancellationToken token) override {
    co_await Until([this] { return IsOpen(); }, token);
  }
};

class LevelEventControllers::TutorialIsUiClosedEventController : public EventController<IWaitUiCloseEvent> {
 public:
  using EventController::EventController;
  // An address that nobody knows is not closed: it may be a window yet to come.
  bool IsOpen() const { return !Agents().IsOpen(levelEvent->Address()).value_or(true); }

 protected:
  Task<> RunInternal(CancellationToken token) override {
    co_await Until([this] { return IsOpen(); }, token);
  }
};

class LevelEventControllers::TutorialUiOpenEventController : public EventController<IOpenUiEvent> {
 public:
  using EventController::EventController;
  bool IsOpen() const { return Agents().IsOpenForAny(levelEvent->Address()); }
  static Task<> OpenUi(std::string address, CancellationToken token) {
    bool opened = false;
    while (!opened) {
      opened = Agents().Open(address);
      co_await NextFrame(token);
    }
  }

 protected:
  Task<> RunInternal(CancellationToken token) override { return OpenUi(levelEvent->Address(), token); }
};

class LevelEventControllers::SetActiveSceneObjectEventController : public EventController<ISetActiveSceneObjectEvent> {
 public:
  using EventController::EventController;

 protected:
  Task<> RunInternal(CancellationToken token) override {
    for (const auto& target : co_await FindWithin(levelEvent->Address(), token))
      target->SetActive(levelEvent->Active());
  }
};

class LevelEventControllers::ToggleHomeDecorUIEventController : public LevelEventController<IToggleHomeDecorUIEvent> {
 public:
  using LevelEventController::LevelEventController;

 protected:
  void StartAction() override {
    const auto view = G::homeDecorManager->homeDecorRoomView;
    if (!view) return;
    const bool show = levelEvent->Show();
    const std::string state = show ? "Active" : "Inactive";
    view->AddUIAnimState(state);
    if (view->IsUIAnimStateCorrect(state)) return;
    if (levelEvent->AffectSlotsUI()) {
      view->OnHideUi(!show);
    } else {
      view->SetTriggerUIAnim(show ? "Show" : "Hide");
    }
  }
};

namespace {

// The members' controllers are all made before the group's own, so a member of no known kind fails the group before
// anything runs.
Ref<IEventController> MakeGroup(const Ref<ILevelEvent>& event) {
  const auto group = event.As<IGroupEvent>();
  const auto data = New<GroupEventControllerData>();
  const LevelEventControllers factory;
  for (const auto& member : group->Events()) data->Controllers.push_back(factory.GetController(member));
  data->Strategy = group->Strategy();
  return New<LevelEventControllers::GroupEventController>(data);
}

}  // namespace

class LevelEventControllers::CustomEventController : public LevelEventController<ICustomEvent> {
 public:
  using LevelEventController::LevelEventController;

 protected:
  void StartAction() override {
    if (levelEvent->Event() == "TryNewWorldSpaClaim") Detach(G::sagaMapHandler->TryNewWorldSpaClaim());
    if (levelEvent->Event() == "OpenNextLevel") G::lobbyUI->OnPlayButtonPressed();
  }
};

REGISTER_LEVEL_EVENT(HighlightObjectEvent, IHighlightObjectEvent, HighlightTutorialAgentController);
REGISTER_LEVEL_EVENT(HighlightMultipleObjectsEvent, IHighlightMultipleObjectsEvent,
                     HighlightMultipleTutorialAgentController);
REGISTER_LEVEL_EVENT(WaitUiOpenEvent, IWaitUiOpenEvent, TutorialIsUiOpenEventController);
REGISTER_LEVEL_EVENT(WaitUiCloseEvent, IWaitUiCloseEvent, TutorialIsUiClosedEventController);
REGISTER_LEVEL_EVENT(OpenUiEvent, IOpenUiEvent, TutorialUiOpenEventController);
REGISTER_LEVEL_EVENT(SetActiveSceneObjectEvent, ISetActiveSceneObjectEvent, SetActiveSceneObjectEventController);
REGISTER_LEVEL_EVENT(ToggleHomeDecorUIEvent, IToggleHomeDecorUIEvent, ToggleHomeDecorUIEventController);
REGISTER_CLASS(GroupEvent, LevelEvent);
[[maybe_unused]] static const bool kControlsGroupEvent =
    LevelEventControllers::Register(typeid(IGroupEvent), MakeGroup);
REGISTER_LEVEL_EVENT(CustomEvent, ICustomEvent, CustomEventController);

Task<> LevelEventControllers::GroupEventController::RunInternal(CancellationToken token) {
  std::vector<AnyTask> runs;
  for (const auto& controller : levelEvent->Controllers) runs.emplace_back(controller->Run(token));
  if (levelEvent->Strategy == GroupEventStrategy::WhenAll) {
    co_await WhenAll(runs);
  } else if (levelEvent->Strategy == GroupEventStrategy::WhenAny) {
    co_await WhenAny(runs);
  }
  Dispose();
}

void LevelEventControllers::GroupEventController::Dispose() {
  for (const auto& controller : std::vector(levelEvent->Controllers)) controller->Dispose();
}

void LevelEventControllers::GroupEventController::OnPauseMenuOpened(bool opened) {
  for (const auto& controller : std::vector(levelEvent->Controllers)) controller->OnPauseMenuOpened(opened);
}
