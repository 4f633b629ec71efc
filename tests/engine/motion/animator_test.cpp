#include "engine/motion/animator.h"

#include "engine/content/bundle.h"
#include "engine/core/log.h"
#include "engine/motion/animation_player.h"
#include "engine/scene/resting_scale.h"
#include "engine/ui/canvas_group.h"
#include "support/engine_test.h"

namespace {

template <class T>
Ref<T> Load(std::string xml) {
  return Bundle::FromEntries({{"Xml/test", xml}})->Load<T>("test");
}

struct EventLog : Component, IAnimationEventReceiver {
  void OnAnimationEvent(const AnimationEvent& event) override {
    names += event.name;
    if (event.name == "off") SetActive(false);
  }
  std::string names;
};

struct AnimatorTest : EngineTest {
  void Use(std::string_view states, std::string_view attributes = "") {
    animator->SetController(Load<AnimatorController>(
        fmt::format("<AnimatorController name='test' {}>{}</AnimatorController>", attributes, states)));
  }
  std::string State() const { return animator->CurrentState().name; }

  Ref<SceneObject> root = Spawn("<Node component='Animator CanvasGroup'><Node name='Icon' position='5 7'/></Node>");
  Ref<SceneObject> icon = root->Child(0);
  Ref<Animator> animator = root->GetComponent<Animator>();
  Ref<EventLog> events = root->AddComponent<EventLog>();
};

constexpr std::string_view kWindow = R"(
  <states name="Inactive"/>
  <states name="Show" when="Show" next="Active">
    <tracks property="CanvasGroup.alpha" keys="0: 0; 1: 1"/>
    <tracks path="Icon" property="position.x" relative="true" keys="0: 100; 1: 50"/>
    <tracks path="Absent" property="scale" keys="2"/>
    <events time="0" name="a"/><events time="1" name="z"/>
  </states>
  <states name="Active"/>)";

TEST_F(AnimatorTest, ATriggerPlaysThroughToTheNextStateAndTheRestPose) {
  Use(kWindow);
  animator->SetTrigger("Show");
  StepSeconds(0.5f);
  EXPECT_EQ(State(), "Show");
  EXPECT_NEAR(root->GetComponent<CanvasGroup>()->alpha, 0.5f, 0.01f);
  EXPECT_NEAR(icon->AnchoredPosition().x, 80, 0.1f);
  icon->SetAnchoredPosition({0, 9});
  StepSeconds(1);
  EXPECT_EQ(State(), "Active");
  EXPECT_EQ(icon->AnchoredPosition(), Vec2(5, 9));
  EXPECT_EQ(events->names, "az");
}

TEST_F(AnimatorTest, DisablingFreezesAndDeactivatingRewinds) {
  Use(kWindow);
  animator->SetTrigger("Show");
  StepSeconds(0.5f);
  animator->SetEnabled(false);
  StepSeconds(2);
  animator->SetEnabled(true);
  EXPECT_NEAR(animator->CurrentState().normalizedTime, 0.5f, 0.01f);

  animator->SetTrigger("Show");
  root->SetActive(false);
  root->SetActive(true);
  StepFrames(2);
  EXPECT_EQ(State(), "Inactive");
  EXPECT_EQ(icon->AnchoredPosition().x, 5);
}

// A clip that grows its object in says where it will rest, so that its pictures are rasterised at that size; frozen
// halfway by disabling the animator while the object stays in sight, the object rests where it stopped, and is drawn
// at the size it stands at until the animator goes on.
TEST_F(AnimatorTest, AGrowthFrozenHalfwayNoLongerSaysWhereItWillRest) {
  Use(R"(<states name="Grow"><tracks property="scale" keys="0: 0.5; 1: 1"/></states>)");
  StepSeconds(0.5f);
  ASSERT_GT(RestingScale::StretchOf(*root), 1) << "on its way to its resting scale";
  animator->SetEnabled(false);
  EXPECT_FALSE(RestingScale::AnyMoving());
  EXPECT_EQ(RestingScale::StretchOf(*root), 1);
  StepSeconds(2);
  EXPECT_FALSE(RestingScale::AnyMoving());

  animator->SetEnabled(true);
  StepFrames(1);
  EXPECT_GT(RestingScale::StretchOf(*root), 1) << "growing again";
  StepSeconds(1);
  EXPECT_FALSE(RestingScale::AnyMoving());
}

// Where a clip leaves its object is where it rests only when that is the largest it shows it at; a note that pops up,
// stands a while and shrinks back as it goes rests at the size it holds, on its way in and on its way out, so that
// its pictures are rasterised at that size once. A pop that swells past where it settles, and one that never holds
// its largest size, rest nowhere: they are drawn at each frame's size.
TEST_F(AnimatorTest, AClipRestsAtTheLargestSizeThatItHoldsOrEndsAt) {
  const struct {
    std::string_view keys;
    std::vector<std::pair<float, float>> restsAt;  // From so many seconds in, and at which scale; 0 for none.
  } clips[] = {
      {"0: 0.5; 1: 1", {{0.1f, 1}, {0.5f, 1}}},
      {"0: 0.3; 0.3 OutBack: 1; 1.9: 1; 2.2 InQuad: 0.3", {{0.1f, 1}, {1, 0}, {2.05f, 1}}},
      {"0: 1; 0.1: 1; 0.55 InCubic: 0", {{0.3f, 1}}},
      {"0: 1; 0.2 OutQuad: 1.12; 0.5 OutBack: 1", {{0.1f, 0}, {0.3f, 0}}},
      {"0: 0.3; 0.3: 1; 0.6: 0.3", {{0.1f, 0}, {0.45f, 0}}},
  };
  for (const auto& clip : clips) {
    SCOPED_TRACE(clip.keys);
    Use(fmt::format(R"(<states name="Idle"/><states name="Pop" when="Pop" next="Idle">
                         <tracks property="scale" keys="{}"/></states>)",
                    clip.keys));
    animator->SetTrigger("Pop");
    float at = 0;
    for (const auto& [from, rests] : clip.restsAt) {
      StepSeconds(from - at);
      at = from;
      SCOPED_TRACE(fmt::format("{} s in, at {}", from, root->LocalScale().x));
      if (rests == 0) {
        EXPECT_EQ(RestingScale::StretchOf(*root), 1) << "drawn at its size";
      } else {
        EXPECT_NEAR(RestingScale::StretchOf(*root) * root->LocalScale().x, rests, 1e-4f);
      }
    }
    StepSeconds(3);
    EXPECT_FALSE(RestingScale::AnyMoving());
  }
}

// A pop that shrinks back and stays so, its animator settled in its state or its player played out, is drawn at the
// size that it stands at: nothing is left on its way to rest.
TEST_F(AnimatorTest, APopThatShrinksBackAndStaysSoLeavesNothingOnItsWayToRest) {
  constexpr std::string_view kPop = R"(<tracks property="scale" keys="0: 0.3; 0.3 OutBack: 1; 0.6: 1; 0.9: 0.3"/>)";
  Use(fmt::format(R"(<states name="Idle"/><states name="Pop" when="Pop">{}</states>)", kPop));
  animator->SetTrigger("Pop");
  StepSeconds(0.1f);
  ASSERT_GT(RestingScale::StretchOf(*root), 1) << "on its way to its resting scale";
  StepSeconds(2);
  EXPECT_NEAR(root->LocalScale().x, 0.3f, 1e-4f);
  EXPECT_FALSE(RestingScale::AnyMoving()) << "its animator settled";

  animator->SetEnabled(false);
  const auto player = root->AddComponent<AnimationPlayer>();
  player->clip = Load<AnimationClip>(fmt::format(R"(<AnimationClip name="pop">{}</AnimationClip>)", kPop));
  player->Play();
  StepSeconds(0.1f);
  ASSERT_GT(RestingScale::StretchOf(*root), 1) << "on its way to its resting scale";
  StepSeconds(2);
  EXPECT_NEAR(root->LocalScale().x, 0.3f, 1e-4f);
  EXPECT_FALSE(RestingScale::AnyMoving()) << "its player played out";
}

// However a growth comes to a stop halfway while its object is in sight, the object is drawn at the size it stands at,
// and nothing is left on its way to rest: a frame after it still asks what every object will grow to.
TEST_F(AnimatorTest, AGrowthStoppedHalfwayInSightLeavesNothingOnItsWayToRest) {
  constexpr std::string_view kGrow = R"(<tracks property="scale" keys="0: 0.5; 1: 1"/>)";
  const auto playerOf = [&](bool automatically) {
    animator->SetEnabled(false);
    const auto player = root->AddComponent<AnimationPlayer>();
    player->playAutomatically = automatically;
    player->clip = Load<AnimationClip>(fmt::format(R"(<AnimationClip name="grow">{}</AnimationClip>)", kGrow));
    player->Play();
    return player;
  };
  const struct {
    std::string_view stop;
    std::function<std::function<void()>()> grow;
  } cases[] = {
      {"its player switched off", [&] { return [player = playerOf(true)] { player->SetEnabled(false); }; }},
      {"its player's object closed and opened again before it plays on",
       [&] {
         playerOf(false);
         return [&] {
           root->SetActive(false);
           root->SetActive(true);
         };
       }},
      {"its animator gone on to a state that holds what it left",
       [&] {
         Use(fmt::format(R"(<states name="Grow">{}</states><states name="Still" when="Freeze" hold="true"/>)", kGrow));
         return [&] { animator->SetTrigger("Freeze"); };
       }},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.stop);
    root = Spawn("<Node component='Animator CanvasGroup'/>");
    animator = root->GetComponent<Animator>();
    const auto stop = each.grow();
    StepSeconds(0.5f);
    ASSERT_GT(RestingScale::StretchOf(*root), 1) << "on its way to its resting scale";
    stop();
    StepSeconds(1);
    EXPECT_NEAR(root->LocalScale().x, 0.75f, 0.05f) << "it stands where it stopped";
    EXPECT_EQ(RestingScale::StretchOf(*root), 1);
    EXPECT_FALSE(RestingScale::AnyMoving());
    Destroy(root);
    StepFrames(1);
  }
}

TEST_F(AnimatorTest, AnEventMayDeactivateTheObject) {
  Use("<states name='A'><events time='0.1' name='off'/></states><states name='B' layer='1'/>");
  StepSeconds(1);
  EXPECT_EQ(events->names, "off");
}

TEST_F(AnimatorTest, RankedStatesFollowTheirConditionsAndLaterLayersWin) {
  Use(R"(<states name="Run" when="Moving Speed>2"/>
         <states name="Walk" when="Moving"><tracks path="Icon" property="scale" keys="2"/></states>
         <states name="Wave" when="Wave" length="1" next="Idle"/>
         <states name="Idle"/>
         <states name="Carry" layer="1" when="Item"><tracks path="Icon" property="scale" keys="3"/></states>
         <states name="Free" layer="1"/>)",
      "ranked='true' blend='0.2'");
  EXPECT_EQ(State(), "Idle");
  animator->SetBool("Moving", true);
  animator->SetTrigger("Wave");
  StepSeconds(0.1f);
  EXPECT_EQ(State(), "Walk");
  EXPECT_NEAR(icon->LocalScale().x, 1.5f, 0.01f);
  animator->SetBool("Item", true);
  StepSeconds(0.5f);
  EXPECT_EQ(icon->LocalScale().x, 3);
  animator->SetFloat("Speed", 3);
  StepFrames();
  EXPECT_EQ(State(), "Run");
  animator->SetBool("Moving", false);
  StepFrames();
  EXPECT_EQ(State(), "Idle");
}

// What the code set holds across a change of controller, for parameters that the new one tests and for the rest.
TEST_F(AnimatorTest, ParametersSetUnderOneControllerHoldUnderTheNext) {
  animator->SetFloat("Speed", 3);
  Use("<states name='Lit' when='Lamp'/><states name='Idle'/>", "ranked='true'");
  animator->SetBool("Lamp", true);
  StepFrames();
  EXPECT_EQ(State(), "Lit");
  Use("<states name='Run' when='Speed>2'/><states name='Dark' when='!Lamp'/><states name='Idle'/>", "ranked='true'");
  EXPECT_TRUE(animator->GetBool("Lamp")) << "read before the next frame";
  StepFrames();
  EXPECT_EQ(State(), "Run");
  animator->SetFloat("Speed", 1);
  StepFrames();
  EXPECT_EQ(State(), "Idle") << "the lamp went out with the change";
  EXPECT_EQ(animator->GetFloat("Speed"), 1);
  Use("<states name='Lit' when='Lamp'/><states name='Idle'/>", "ranked='true'");
  StepFrames();
  EXPECT_EQ(State(), "Lit");
}

// A screen holds many animators at rest; the frames pass each by once nothing but a call could change it, and a call
// takes it up again where it was.
TEST_F(AnimatorTest, ASettledAnimatorIsPassedOverUntilACallWakesIt) {
  Use(R"(<states name="Grown" length="1"><tracks path="Icon" property="scale" keys="0: 1; 1: 2"/></states>
         <states name="Show" when="Show" next="Grown"><tracks property="CanvasGroup.alpha" keys="0: 0; 1: 1"/></states>
         <states name="Lit" when="Lamp"/>)");
  StepSeconds(1.5f);
  EXPECT_TRUE(animator->IsSettled());
  StepSeconds(3);
  EXPECT_LT(animator->CurrentState().normalizedTime, 1.6f) << "the frames kept playing a state that had played out";
  EXPECT_EQ(icon->LocalScale().x, 2);

  animator->SetTrigger("Show");
  EXPECT_FALSE(animator->IsSettled());
  StepSeconds(0.5f);
  EXPECT_EQ(State(), "Show");
  EXPECT_NEAR(root->GetComponent<CanvasGroup>()->alpha, 0.5f, 0.01f);
  StepSeconds(2);
  EXPECT_EQ(State(), "Grown");
  EXPECT_TRUE(animator->IsSettled());

  animator->Play("Show", 0.5f);
  StepFrames();
  EXPECT_EQ(State(), "Show");
  StepSeconds(2);
  EXPECT_TRUE(animator->IsSettled());
  animator->SetBool("Lamp", true);
  StepFrames();
  EXPECT_EQ(State(), "Lit");

  StepSeconds(1);
  root->SetActive(false);
  root->SetActive(true);
  EXPECT_FALSE(animator->IsSettled()) << "shown again, it starts over";
  StepFrames();
  EXPECT_EQ(State(), "Lit") << "the lamp is still on";
}

// Nothing calls these again, yet time still changes what they show or where they go.
TEST_F(AnimatorTest, AnAnimatorThatTimeStillMovesNeverSettles) {
  struct Case {
    const char* states;
    const char* attributes;
    const char* stateLater;
    float scaleLater;
  };
  for (const auto& [states, attributes, stateLater, scaleLater] : std::initializer_list<Case>{
           {"<states name='Pulse' loop='true' length='1'><tracks path='Icon' property='scale' keys='0: 1; 0.5: 2; 1: "
            "1'/>"
            "</states>",
            "", "Pulse", 2},
           {"<states name='Wait' length='1'/><states name='After'/><transitions from='Wait' to='After' exitTime='3'/>",
            "", "After", 1},
           {"<states name='Ring' length='0.5'><events time='2' name='e'/></states><states name='After'/>"
            "<transitions from='Ring' to='After' when='Done'/>",
            "", "Ring", 1},
           {"<states name='Big' length='0.2'><tracks path='Icon' property='scale' keys='3'/></states>"
            "<states name='Rest'/><transitions from='Big' to='Rest' exitTime='1'/>",
            "blend='2'", "Rest", 1},
           {"<states name='Blink' length='0.5'><events time='0' name='b'/></states>"
            "<transitions from='Blink' to='Blink' exitTime='4'/>",
            "", "Blink", 1}}) {
    Use(states, attributes);
    StepSeconds(1.5f);
    EXPECT_FALSE(animator->IsSettled()) << states;
    StepSeconds(3);
    EXPECT_EQ(State(), stateLater) << states;
    EXPECT_NEAR(icon->LocalScale().x, scaleLater, 0.05f) << states;
  }
  EXPECT_EQ(events->names, "ebbb");
}

TEST_F(AnimatorTest, MistakesInAControllerRefuseIt) {
  for (const char* state : {"<states name='A' next='B'/>", "<states name='A' when='X=y'/>",
                            "<states name='A'><tracks property='girth' keys='1'/></states>",
                            "<states name='A'><tracks property='scale' keys='1: 1; 0: 2'/></states>",
                            "<states name='A'><tracks property='scale' keys='0 Wobbly: 1'/></states>",
                            "<states name='A'><tracks property='scale' keys='0: 1 big'/></states>"}) {
    Use(state);
    EXPECT_FALSE(animator->Controller()) << state;
    EXPECT_EQ(Log::TakeErrors().size(), 1u) << state;
  }
}

// A rehearsal poses the object as the states it stands in play from their start, once round the longest of them, and
// then stands at their start again, as though it had never run: the pose, each state's time, a trigger set before it,
// and its events, which nobody hears. Hidden, it leaves the object as hiding left it.
TEST_F(AnimatorTest, ARehearsalPlaysItsStatesOnceRoundAndLeavesThemAtTheirStart) {
  Use(R"(<states name="Wave" when="Wave" length="1"/>
         <states name="Sway" length="2" loop="true">
           <tracks path="Icon" property="position.x" relative="true" keys="0: 0; 1: 10; 2: 0"/>
           <events time="0.5" name="e"/>
         </states>
         <states name="Blink" layer="1" length="0.75" loop="true">
           <tracks path="Icon" property="scale" keys="0: 1; 0.375: 2; 0.75: 1"/>
         </states>)",
      "ranked='true'");
  animator->SetTrigger("Wave");
  std::vector<float> across, scales;
  animator->Rehearse(4, [&] {
    across.push_back(icon->AnchoredPosition().x);
    scales.push_back(icon->LocalScale().x);
  });
  const std::vector<float> swayed{5, 7.5f, 10, 12.5f, 15, 12.5f, 10, 7.5f, 5};
  ASSERT_EQ(across.size(), swayed.size()) << "four moments a second, once round the longest state, both ends";
  for (size_t moment = 0; moment < swayed.size(); ++moment) EXPECT_NEAR(across[moment], swayed[moment], 0.5f);
  EXPECT_GT(scales.back(), 1.5f) << "the shorter state plays on round as the longer does, past its own end";
  EXPECT_EQ(icon->AnchoredPosition().x, 5);
  EXPECT_EQ(icon->LocalScale().x, 1);
  EXPECT_EQ(State(), "Sway");
  EXPECT_EQ(animator->CurrentState().normalizedTime, 0);
  EXPECT_EQ(events->names, "");
  StepFrames();
  EXPECT_EQ(State(), "Wave") << "the trigger set before it still holds";

  root->SetActive(false);
  icon->SetAnchoredPosition({3, 7});
  animator->Rehearse(4, [] {});
  EXPECT_EQ(icon->AnchoredPosition().x, 3);
  root->SetActive(true);
  EXPECT_EQ(State(), "Sway");
  EXPECT_EQ(icon->AnchoredPosition().x, 3) << "shown again at the start of its states";
}

// One rehearsed as it turns round and round plays its loop once round from its start, the same moments wherever in it
// the angle stood, and then turns on from that angle as though nothing had asked: as a picture in sight is measured
// over its whole turn while the player watches it. Only a state that plays round and round, moving something, with no
// fade under way, loops.
TEST_F(AnimatorTest, ARehearsalMidLoopWalksTheWholeLoopAndLeavesItWhereItStood) {
  Use(R"(<states name="Idle"/>
         <states name="Ready" when="Ready" loop="true"><tracks path="Icon" property="rotation" keys="0: 0; 3: -360"/></states>
         <states name="Tick" when="Tick" loop="true" length="1"/>)",
      "blend='0.5'");
  const Ref<SceneObject> twinRoot = Spawn("<Node component='Animator'><Node name='Icon' position='5 7'/></Node>");
  const Ref<Animator> twin = twinRoot->GetComponent<Animator>();
  twin->SetController(animator->Controller());
  EXPECT_FALSE(animator->Loops()) << "an empty state that moves nothing";
  for (const Ref<Animator>& each : {animator, twin}) each->SetBool("Ready", true);
  StepFrames(3);
  EXPECT_FALSE(animator->Loops()) << "still fading in from the state before";
  StepFrames(70);
  ASSERT_TRUE(animator->Loops());
  const float angle = icon->LocalEuler().z, played = animator->CurrentState().normalizedTime;
  ASSERT_GT(played, 0.3f);
  std::vector<float> angles;
  animator->Rehearse(4, [&] { angles.push_back(icon->LocalEuler().z); });
  ASSERT_EQ(angles.size(), 13u) << "four moments a second, once round its three seconds, both ends";
  for (size_t moment = 0; moment < angles.size(); ++moment)
    EXPECT_NEAR(std::remainder(angles[moment] + 30.0f * moment, 360.0f), 0, 0.01f) << "the loop's moment " << moment;
  EXPECT_EQ(icon->LocalEuler().z, angle) << "turned back to where it stood";
  EXPECT_EQ(icon->LocalRotation(), twinRoot->Child(0)->LocalRotation());
  EXPECT_EQ(animator->CurrentState().normalizedTime, played);
  EXPECT_TRUE(animator->Loops());
  StepFrames(40);
  EXPECT_EQ(icon->LocalRotation(), twinRoot->Child(0)->LocalRotation()) << "and turns on as one never rehearsed";
  std::vector<float> later;
  animator->Rehearse(4, [&] { later.push_back(icon->LocalEuler().z); });
  EXPECT_EQ(later, angles) << "another angle, other moments";
  animator->SetBool("Tick", true);
  animator->SetBool("Ready", false);
  StepFrames(60);
  EXPECT_FALSE(animator->Loops()) << "a loop that moves nothing";
}

// A player rehearsed as its clip pulses round and round plays it once round from its start and then pulses on from
// where it stood, as one never rehearsed.
TEST_F(AnimatorTest, APlayerRehearsedMidLoopWalksTheWholeLoopAndLeavesItWhereItStood) {
  const auto pulse = Load<AnimationClip>(R"(<AnimationClip name="test" loop="true">
    <tracks property="scale" keys="0: 1; 0.6: 1.5; 1.2: 1"/></AnimationClip>)");
  std::vector<Ref<AnimationPlayer>> players;
  for (int each = 0; each < 2; ++each) {
    players.push_back(Spawn("<Node/>")->AddComponent<AnimationPlayer>());
    players.back()->clip = pulse;
    players.back()->Play();
  }
  const Ref<AnimationPlayer> player = players[0], twin = players[1];
  EXPECT_TRUE(player->Loops());
  StepFrames(20);
  const float scale = player->Owner()->LocalScale().x, time = player->Time();
  ASSERT_GT(scale, 1.1f);
  std::vector<float> scales;
  player->Rehearse(5, [&] { scales.push_back(player->Owner()->LocalScale().x); });
  const std::vector<float> pulsed{1, 7 / 6.0f, 8 / 6.0f, 1.5f, 8 / 6.0f, 7 / 6.0f, 1};
  ASSERT_EQ(scales.size(), pulsed.size()) << "five moments a second, once round its 1.2 seconds, both ends";
  for (size_t moment = 0; moment < pulsed.size(); ++moment) EXPECT_NEAR(scales[moment], pulsed[moment], 0.01f);
  EXPECT_EQ(player->Owner()->LocalScale(), twin->Owner()->LocalScale()) << "back where it stood";
  EXPECT_EQ(player->Time(), time);
  StepFrames(15);
  EXPECT_EQ(player->Owner()->LocalScale(), twin->Owner()->LocalScale()) << "and pulses on as one never rehearsed";
  player->Stop();
  EXPECT_FALSE(player->Loops()) << "stopped";
}

TEST_F(AnimatorTest, APlayerKeepsTheLastPoseAndRepeatsEventsInALoop) {
  const auto player = root->AddComponent<AnimationPlayer>();
  player->clip = Load<AnimationClip>(R"(<AnimationClip name="test">
    <tracks path="Icon" property="active" keys="0: true; 0.2: false"/><events time="0.1" name="e"/></AnimationClip>)");
  EXPECT_FALSE(player->Play("other"));
  Await(player->PlayToEnd("test"));
  EXPECT_FALSE(icon->ActiveSelf());
  player->clip->loop = true;
  player->Play();
  StepSeconds(0.6f);
  EXPECT_EQ(events->names, "eeee");
}

}  // namespace
