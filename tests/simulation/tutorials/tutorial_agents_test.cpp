#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/screen_space.h"
#include "meta/saga/spa_rank_popup.h"
#include "simulation/level_events/level_event_controllers.h"
#include "simulation/level_events/wait_events.h"
#include "simulation/tutorials/interface_events.h"
#include "simulation/tutorials/tutorial_address.h"
#include "simulation/tutorials/tutorial_agent_registry.h"
#include "simulation/tutorials/tutorial_highlight_ui.h"
#include "simulation/tutorials/tutorial_ui_factory.h"
#include "support/level_test.h"
#include "ui/hub/ui_root.h"

namespace {

// A window that knows the addresses under its prefix, and has its one element ready from a given time on.
class FakeWindow : public Object, public ITutorialBindingAgent, public IIsUiOpenAgent {
 public:
  FakeWindow(std::string prefix, Ref<SceneObject> element) : prefix_(std::move(prefix)), element_(std::move(element)) {}

  bool CanMatch(const std::string& address) const override { return address.starts_with(prefix_); }
  Task<Ref<SceneObject>> GetTarget(std::string address) override {
    co_return Frame::Time() >= readyAt ? element_ : nullptr;
  }
  bool IsOpen(const std::string& address) const override { return open; }

  double readyAt = 0;
  bool open = false;

 private:
  std::string prefix_;
  Ref<SceneObject> element_;
};

// A button of 100 by 40 in the middle of the screen, that windows point at.
class TutorialAgentsTest : public LevelTest {
 protected:
  void SetUp() override {
    LevelTest::SetUp();
    element = SceneObject::Create("Target", G::tutorialUIFactory->Owner());
    element->SetSizeDelta({100, 40});
    element->AddComponent<Image>();
    element->AddComponent<Button>()->onClick.Add([this] { ++clicks; });
    G::tutorialAgentRegistry->Reset();
  }
  void TearDown() override {
    G::tutorialAgentRegistry->Reset();
    LevelTest::TearDown();
  }

  Ref<FakeWindow> Window(std::string prefix) {
    const auto window = New<FakeWindow>(std::move(prefix), element);
    G::tutorialAgentRegistry->Register(window);
    return window;
  }
  static Ref<IEventController> Run(const Ref<LevelEvent>& event, Task<>* running) {
    const auto controller = G::levelEventControllers->GetController(event);
    *running = controller->Run({});
    return controller;
  }
  static Ref<HighlightObjectEvent> PointAt(std::string address) {
    const auto event = New<HighlightObjectEvent>();
    event->address = std::move(address);
    return event;
  }
  static std::vector<Ref<TutorialHighlightUI>> Overlays() {
    return G::tutorialUIFactory->Owner()->GetComponentsInChildren<TutorialHighlightUI>();
  }

  Ref<SceneObject> element;
  int clicks = 0;
};

TEST_F(TutorialAgentsTest, TheFirstToRegisterAnswersOnceAndResetForgetsThemAll) {
  const auto first = Window("ui/shop");
  const auto second = Window("ui/shop");
  first->open = false;
  second->open = true;
  G::tutorialAgentRegistry->Register(first);
  EXPECT_EQ(G::tutorialAgentRegistry->BindingAgentOf("ui/shop/gems"), first.As<ITutorialBindingAgent>());
  EXPECT_EQ(G::tutorialAgentRegistry->IsOpen("ui/shop"), false);
  EXPECT_TRUE(G::tutorialAgentRegistry->IsOpenForAny("ui/shop"));
  EXPECT_EQ(G::tutorialAgentRegistry->IsOpen("ui/elsewhere"), std::nullopt);

  G::tutorialAgentRegistry->Unregister(first);
  EXPECT_EQ(G::tutorialAgentRegistry->IsOpen("ui/shop"), true);
  G::tutorialAgentRegistry->Reset();
  EXPECT_FALSE(G::tutorialAgentRegistry->BindingAgentOf("ui/shop"));
}

TEST_F(TutorialAgentsTest, AnElementIsWaitedForUpToThreeSecondsCutOutAndLetThroughToATap) {
  Window("ui/shop")->readyAt = Frame::Time() + 2;
  const auto event = PointAt("ui/shop/gems");
  event->removeOnTapHighlight = true;
  Task<> step;
  const auto controller = Run(event, &step);
  StepSeconds(2.2f);
  ASSERT_EQ(Overlays().size(), 1u);
  const auto& cutOuts = Overlays()[0]->Highlights();
  ASSERT_EQ(cutOuts.size(), 1u);
  EXPECT_NEAR(cutOuts[0]->Size().x, 115, 0.5f);
  EXPECT_NEAR(cutOuts[0]->Size().y, 49, 0.5f);

  const Vec2 centre = ScreenSpace::RectOf(element).Center();
  game.Tap(ScreenSpace::RectOf(Overlays()[0]->Owner()).min + Vec2(30));
  EXPECT_FALSE(step.IsDone()) << "a tap on the dark does not end a step that waits for its element";
  EXPECT_EQ(clicks, 0);
  game.Tap(centre);
  StepFrames(2);
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(step.IsDone());
  StepFrames(2);
  EXPECT_TRUE(Overlays().empty());

  // Nobody has it: the step gives up.
  Task<> lost;
  Run(PointAt("ui/nowhere"), &lost);
  StepSeconds(2.8f);
  EXPECT_FALSE(lost.IsDone());
  StepSeconds(0.4f);
  EXPECT_TRUE(lost.IsDone());
  EXPECT_TRUE(Overlays().empty());
}

// A closed window keeps its elements, hidden: the step waits for the element to show, and gives up rather than darken
// the screen round a place where nothing stands.
TEST_F(TutorialAgentsTest, AHiddenElementIsNoTargetUntilItShows) {
  Window("ui/shop");
  element->SetActive(false);
  Task<> lost;
  const auto event = PointAt("ui/shop/gems");
  event->removeOnTapHighlight = true;
  const auto gaveUp = Run(event, &lost);
  StepSeconds(3.2f);
  EXPECT_TRUE(Overlays().empty());
  EXPECT_TRUE(lost.IsDone());

  Task<> step;
  const auto controller = Run(event, &step);
  StepSeconds(1);
  EXPECT_TRUE(Overlays().empty());
  element->SetActive(true);
  StepSeconds(0.5f);
  ASSERT_EQ(Overlays().size(), 1u);
  game.Tap(ScreenSpace::RectOf(element).Center());
  StepFrames(2);
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(step.IsDone());
}

// A lesson that brings back a hidden element finds it where a highlight would not, and one that hides an element
// finds it the same way, each at once rather than after the search gives up.
TEST_F(TutorialAgentsTest, AHiddenElementCanBeShownAndAShownOneHidden) {
  Window("ui/lobby");
  element->SetActive(false);
  for (const bool active : {true, false}) {
    const auto step = New<SetActiveSceneObjectEvent>();
    step->address = "ui/lobby/play";
    step->active = active;
    Task<> done;
    Run(step, &done);
    StepFrames(2);
    EXPECT_EQ(element->ActiveSelf(), active);
    EXPECT_TRUE(done.IsDone()) << active;
  }
}

// As a map pin does: the click opens a window over the element before the finger is lifted.
TEST_F(TutorialAgentsTest, ATapOnTheElementEndsTheStepAlsoWhenItsClickCoversTheElementAtOnce) {
  Window("ui/lobby");
  element->GetComponent<Button>()->onClick.Add([] {
    const auto cover = SceneObject::Create("Cover", G::tutorialUIFactory->Owner());
    cover->SetSizeDelta({4000, 4000});
    cover->AddComponent<Image>();
  });
  const auto event = PointAt("ui/lobby/play");
  event->removeOnTapHighlight = true;
  Task<> step;
  const auto controller = Run(event, &step);
  StepSeconds(1.2f);
  ASSERT_EQ(Overlays().size(), 1u);
  game.Tap(ScreenSpace::RectOf(element).Center());
  StepFrames(2);
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(step.IsDone());
}

TEST_F(TutorialAgentsTest, AGroupOfAnyEndsWithItsFirstMemberAndTakesTheOthersWithIt) {
  Window("ui/shop");
  const auto tapWait = PointAt("ui/shop/gems");
  tapWait->removeOnTapAnywhere = true;
  const auto pause = New<DelayAction>();
  pause->waitTime = 5;
  const auto group = New<GroupEvent>();
  group->strategy = GroupEventStrategy::WhenAny;
  group->events = {tapWait, pause};
  Task<> step;
  Run(group, &step);
  StepSeconds(4.5f);
  EXPECT_FALSE(step.IsDone());
  EXPECT_EQ(Overlays().size(), 1u);
  StepSeconds(0.7f);
  EXPECT_TRUE(step.IsDone());
  StepFrames(2);
  EXPECT_TRUE(Overlays().empty());
}

TEST_F(TutorialAgentsTest, AWindowThatIsNotKnownNeverCountsAsClosed) {
  const auto close = New<WaitUiCloseEvent>();
  close->address = "ui/shop";
  Task<> closed;
  Run(close, &closed);
  StepSeconds(1);
  EXPECT_FALSE(closed.IsDone());
  const auto window = Window("ui/shop");
  window->open = true;
  StepSeconds(0.5f);
  EXPECT_FALSE(closed.IsDone());
  window->open = false;
  StepFrames(2);
  EXPECT_TRUE(closed.IsDone());
}

// A lesson may wait for the spa rank popup under the address that finds it as well as under its own: were either
// refused, waiting for it to open would hang and waiting for it to close would pass at once.
TEST_F(TutorialAgentsTest, TheSpaRankPopupIsOpenUnderBothOfItsNames) {
  const auto& agents = *G::tutorialAgentRegistry;
  G::uiRoot->ShowSpaRankPopup(SpaRankOpenSource::PreLevel);
  ASSERT_TRUE(StepUntil([&] { return agents.IsOpenForAny("ui/spa_rank"); }, 5));
  EXPECT_EQ(agents.IsOpen("ui/spa_rank_popup"), true);
  EXPECT_EQ(agents.IsOpen("ui/spa_rank_popup/medal"), false);

  Detach(G::uiRoot->spaRankPopup.GetWindow()->Hide());
  EXPECT_TRUE(StepUntil([&] { return !agents.IsOpen("ui/spa_rank_popup").value_or(false); }, 5));
  EXPECT_FALSE(agents.IsOpenForAny("ui/spa_rank"));
}

}  // namespace
