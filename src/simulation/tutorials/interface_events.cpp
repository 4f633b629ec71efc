#include "simulation/tutorials/interface_events.h"

#include "app/g.h"
#include "engine/core/class_registry.h"
#include "engine/core/frame.h"
#include "engine/scene/scene_object.h"
#include "meta/home_decor/home_decor_manager.h"
#include "meta/home_decor/home_decor_room_view.h"
#include "meta/saga/saga_map_handler.h"
#include "simulation/level_events/level_event_controllers.h"
#include "simulation/tutorials/tutorial_agent_registry.h"
#include "simulation/tutorials/tutorial_highlight_ui.h"
#include "simulation/tutorials/tutorial_ui_factory.h"
#include "ui/lobby/lobby_ui.h"

namespace {

// An element that no agent has produced by then is given up.
constexpr double kSecondsToFindElement = 3;

const TutorialAgentRegistry& Agents() { return *G::tutorialAgentRegistry; }

// Asks the first agent that knows the address, every frame until it gives something or the time is up.
Task<std::vector<Ref<SceneObject>>> FindWithin(std::string address, CancellationToken token) {
  const double deadline = Frame::RealTime() + kSecondsToFindElement;
  while (true) {
    std::vector<Ref<SceneObject>> found;
    if (const auto agent = Agents().BindingAgentOf(address)) {
      // The agent may wait for its window to settle; that wait is its own, not bounded by the step.
      if (const auto target = co_await agent->GetTarget(address)) found.push_back(target);
    }
    if (!found.empty()) co_return found;
    co_await NextFrame(token);
    if (Frame::RealTime() >= deadline) co_return {};
  }
}

class HighlightTutorialAgentController : public EventController<HighlightObjectEvent> {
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
      if (const auto agent = Agents().BindingAgentOf(event.address)) {
        if (const auto target = co_await agent->GetTarget(event.address)) {
          matched = true;
          co_await Highlight(target, token);
        }
      }
      co_await NextFrame(token);
      if (matched || Frame::RealTime() >= deadline) break;
    }
    if (!matched || !(event.removeOnTapAnywhere || event.removeOnTapHighlight)) co_return;
    co_await Until([this] { return clickReceived; }, token);
    Destroy();
  }

 private:
  Task<> Highlight(Ref<SceneObject> target, CancellationToken token) {
    const auto& event = *levelEvent;
    highlight = G::tutorialUIFactory->CreateHighlightUI();
    if (event.waitExtraFrame) co_await EndOfFrame(token);
    highlight->AddHighlightedObjectUi(target, token, event.sizeOffset, event.fingerOffset, event.positionOffset,
                                      event.fingerRotation, true, event.fingerMirrored,
                                      event.fingerUseAnchoredPosition);
    const auto onClick = [this] { clickReceived = true; };
    if (event.removeOnTapAnywhere) highlight->TapAnywhere.Add(this, onClick);
    if (event.removeOnTapHighlight) highlight->TapOnHighlight.Add(this, onClick);
    if (event.fingerOnly) highlight->ToggleMask(false);
    if (event.transparentOverlay) highlight->ToggleTransparentOverlay(true);
  }

  Ref<TutorialHighlightUI> highlight;
  bool clickReceived = false;
};

class HighlightMultipleTutorialAgentController : public EventController<HighlightMultipleObjectsEvent> {
 public:
  explicit HighlightMultipleTutorialAgentController(Ref<HighlightMultipleObjectsEvent> event)
      : EventController(event), targets(event->addresses) {}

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
      if (!target) continue;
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

class TutorialIsUiOpenEventController : public EventController<WaitUiOpenEvent> {
 public:
  using EventController::EventController;
  bool IsOpen() const { return Agents().IsOpen(levelEvent->address).value_or(false); }

 protected:
  Task<> RunInternal(CancellationToken token) override {
    co_await Until([this] { return IsOpen(); }, token);
  }
};

class TutorialIsUiClosedEventController : public EventController<WaitUiCloseEvent> {
 public:
  using EventController::EventController;
  // An address that nobody knows is not closed: it may be a window yet to come.
  bool IsOpen() const { return !Agents().IsOpen(levelEvent->address).value_or(true); }

 protected:
  Task<> RunInternal(CancellationToken token) override {
    co_await Until([this] { return IsOpen(); }, token);
  }
};

class TutorialUiOpenEventController : public EventController<OpenUiEvent> {
 public:
  using EventController::EventController;
  bool IsOpen() const { return Agents().IsOpenForAny(levelEvent->address); }
  static Task<> OpenUi(std::string address, CancellationToken token) {
    bool opened = false;
    while (!opened) {
      opened = Agents().Open(address);
      co_await NextFrame(token);
    }
  }

 protected:
  Task<> RunInternal(CancellationToken token) override { return OpenUi(levelEvent->address, token); }
};

class SetActiveSceneObjectEventController : public EventController<SetActiveSceneObjectEvent> {
 public:
  using EventController::EventController;

 protected:
  Task<> RunInternal(CancellationToken token) override {
    for (const auto& target : co_await FindWithin(levelEvent->address, token)) target->SetActive(levelEvent->active);
  }
};

class ToggleHomeDecorUIEventController : public LevelEventController<ToggleHomeDecorUIEvent> {
 public:
  using LevelEventController::LevelEventController;

 protected:
  void StartAction() override {
    const auto view = G::homeDecorManager->homeDecorRoomView;
    if (!view) return;
    const bool show = levelEvent->show;
    if (view->IsUIAnimStateCorrect(show ? "Active" : "Inactive")) return;
    if (levelEvent->affectSlotsUI) {
      view->OnHideUi(!show);
    } else {
      view->SetTriggerUIAnim(show ? "Show" : "Hide");
    }
  }
};

class GroupEventController : public EventController<GroupEvent> {
 public:
  explicit GroupEventController(Ref<GroupEvent> event) : EventController(event) {
    for (const auto& member : event->events) Controllers.push_back(G::levelEventControllers->GetController(member));
  }

  void Dispose() override {
    for (const auto& controller : Controllers) controller->Dispose();
  }
  void OnPauseMenuOpened(bool opened) override {
    for (const auto& controller : std::vector(Controllers)) controller->OnPauseMenuOpened(opened);
  }

  std::vector<Ref<IEventController>> Controllers;

 protected:
  Task<> RunInternal(CancellationToken token) override {
    std::vector<AnyTask> runs;
    for (const auto& controller : Controllers) runs.emplace_back(controller->Run(token));
    if (levelEvent->strategy == GroupEventStrategy::WhenAll) {
      co_await WhenAll(runs);
    } else if (levelEvent->strategy == GroupEventStrategy::WhenAny) {
      co_await WhenAny(runs);
    }
    Dispose();
  }
};

class CustomEventController : public LevelEventController<CustomEvent> {
 public:
  using LevelEventController::LevelEventController;

 protected:
  void StartAction() override {
    if (levelEvent->eventName == "TryNewWorldSpaClaim") Detach(G::sagaMapHandler->TryNewWorldSpaClaim());
    if (levelEvent->eventName == "OpenNextLevel") G::lobbyUI->OnPlayButtonPressed();
  }
};

}  // namespace

REGISTER_LEVEL_EVENT(HighlightObjectEvent, HighlightTutorialAgentController);
REGISTER_LEVEL_EVENT(HighlightMultipleObjectsEvent, HighlightMultipleTutorialAgentController);
REGISTER_LEVEL_EVENT(WaitUiOpenEvent, TutorialIsUiOpenEventController);
REGISTER_LEVEL_EVENT(WaitUiCloseEvent, TutorialIsUiClosedEventController);
REGISTER_LEVEL_EVENT(OpenUiEvent, TutorialUiOpenEventController);
REGISTER_LEVEL_EVENT(SetActiveSceneObjectEvent, SetActiveSceneObjectEventController);
REGISTER_LEVEL_EVENT(ToggleHomeDecorUIEvent, ToggleHomeDecorUIEventController);
REGISTER_LEVEL_EVENT(GroupEvent, GroupEventController);
REGISTER_LEVEL_EVENT(CustomEvent, CustomEventController);
