#include "engine/motion/tweens.h"

#include "engine/scene/resting_scale.h"
#include "support/engine_test.h"

namespace {

struct TweenTest : EngineTest {
  Ref<SceneObject> object = SceneObject::Create("Object");
  float X() const { return object->LocalPosition().x; }
  Tween Slide(float to, float seconds) const { return Tweens::LocalMoveX(object, to, seconds).SetEase(Ease::Linear); }
};

TEST(EaseTest, EveryEaseIsContinuousFromZeroToOne) {
  for (const Ease ease : EnumValues<Ease>()) {
    if (ease == Ease::Step) continue;
    for (int step = 0; step < 1000; ++step) {
      ASSERT_NEAR(Eased(ease, step / 1000.0f), Eased(ease, (step + 1) / 1000.0f), 0.05f) << EnumName(ease) << step;
    }
  }
  EXPECT_FLOAT_EQ(Eased(Ease::OutQuad, 0.5f), 0.75f);
  EXPECT_LT(Eased(Ease::InBack, 0.2f), 0);
  EXPECT_FLOAT_EQ((AnimationCurve{{{0, 0}, {1, 2}, {2, 4}}}.Evaluate(0.25f)), 0.5f);
}

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndCanBeAwaited) {
  const Tween tween = Slide(20, 1).SetDelay(0.5f);
  object->SetLocalPosition({10, 3, 0});
  StepSeconds(1);
  EXPECT_NEAR(X(), 15, 0.01f);
  Await(tween);
  EXPECT_EQ(object->LocalPosition(), Vec3(20, 3, 0));
  EXPECT_FALSE(tween);
}

TEST_F(TweenTest, OnlyAKillThatCompletesReachesTheEnd) {
  std::string calls;
  const auto watched = [&] { return Slide(10, 1).OnComplete([&] { calls += 'c'; }).OnKill([&] { calls += 'k'; }); };
  watched().Kill();
  EXPECT_EQ(X(), 0);
  watched();
  Tweens::Kill(object, true);
  StepSeconds(2);
  EXPECT_EQ(X(), 10);
  EXPECT_EQ(calls, "kck");
}

TEST_F(TweenTest, DiesSilentlyWithItsTargetAndFreesItsWaiters) {
  const Tween sequence = Tweens::NewSequence().Append(Slide(1, 1)).AppendCallback([] { FAIL(); });
  const Tween endless = Slide(1, 1).SetLoops(Tween::kForever).OnKill([] { FAIL(); });
  Destroy(object);
  StepSeconds(2);
  EXPECT_TRUE(sequence.IsDone() && endless.IsDone());
  EXPECT_FALSE(Slide(1, 1));
}

TEST_F(TweenTest, LoopsEndWhereTheirTypeSays) {
  for (const auto& [type, end] : {std::pair{LoopType::Restart, 10}, {LoopType::Yoyo, 0}, {LoopType::Incremental, 20}}) {
    object->SetLocalPosition(Vec3(0));
    int steps = 0;
    Await(Slide(10, 0.2f).SetLoops(2, type).OnStepComplete([&] { ++steps; }));
    EXPECT_EQ(X(), end);
    EXPECT_EQ(steps, 2);
  }
}

TEST_F(TweenTest, ASequenceKeepsItsOrderInEveryLoopHoweverLongTheFrame) {
  std::vector<float> seen;
  const auto note = [&] { seen.push_back(X()); };
  const Sequence sequence = Tweens::NewSequence().AppendCallback(note).Append(Slide(10, 0.1f));
  sequence.Join(Tweens::Scale(object, 2, 0.05f)).AppendCallback(note).AppendInterval(0.1f).Append(Slide(4, 0.1f));
  sequence.SetLoops(2).OnComplete(note);
  EXPECT_FLOAT_EQ(sequence.Duration(), 0.6f);
  Frame::Step(0.32f);
  Frame::Step(0.32f);
  EXPECT_THAT(seen, testing::ElementsAre(0, 10, 0, 10, 4));
}

TEST_F(TweenTest, ACallbackMayKillItsOwnSequence) {
  const Sequence sequence = Tweens::NewSequence();
  sequence.AppendCallback([sequence] { sequence.Kill(); }).Append(Slide(10, 0.1f));
  StepSeconds(1);
  EXPECT_EQ(X(), 0);
}

TEST_F(TweenTest, PunchesAndShakesLeaveNoTrace) {
  const Tween punch = Tweens::PunchScale(object, Vec3(0.3f), 0.25f, 1);
  Tweens::ShakePosition(object, 0.2f, Vec3(5));
  StepFrames(7);
  EXPECT_NEAR(object->LocalScale().x, 1.3f, 0.01f);
  Await(punch);
  EXPECT_EQ(object->LocalScale(), Vec3(1));
  EXPECT_EQ(X(), 0);
}

TEST_F(TweenTest, RealTimeIgnoresTheScaleAndCancellingThrows) {
  Frame::SetTimeScale(0);
  const CancellationSource source;
  const Tween frozen = Slide(10, 0.1f).SetCancellation(source.Token());
  Await(Tweens::Scale(object, 2, 0.5f).SetRealTime());
  EXPECT_EQ(X(), 0);
  source.Cancel();
  EXPECT_TRUE(Await(WasCancelled(frozen)));
}

// What pops up from half its size, swells past its own and settles back on it in a sequence, as the shop's items do,
// says on its whole way that it will rest at its own size, and nothing once there.
TEST_F(TweenTest, AScaleThatGrowsSaysWhereItsSequenceLeavesIt) {
  object->SetLocalScale(Vec3(0.5f));
  Tweens::NewSequence(object)
      .AppendInterval(0.1f)
      .Append(Tweens::Scale(object, 1.07f, 0.2f))
      .Append(Tweens::Scale(object, 1, 0.1f));
  StepSeconds(0.05f);
  EXPECT_FALSE(RestingScale::AnyMoving()) << "not yet begun";
  for (const float seconds : {0.1f, 0.1f, 0.05f}) {
    StepSeconds(seconds);
    EXPECT_FLOAT_EQ(RestingScale::StretchOf(*object), 1 / object->LocalScale().x) << object->LocalScale().x;
  }
  StepSeconds(0.2f);
  EXPECT_EQ(object->LocalScale(), Vec3(1));
  EXPECT_FALSE(RestingScale::AnyMoving());
}

// Where a short scale plays within a longer growth of the same object, the longer one, ending last, leaves the object
// at rest, whichever was put into the sequence first.
TEST_F(TweenTest, TheScaleThatEndsLastSaysWhereItsSequenceLeavesIt) {
  object->SetLocalScale(Vec3(0.5f));
  Tweens::NewSequence(object).Append(Tweens::Scale(object, 1, 1)).Insert(0.1f, Tweens::Scale(object, 0.9f, 0.2f));
  StepSeconds(0.5f);
  EXPECT_FLOAT_EQ(RestingScale::StretchOf(*object), 1 / object->LocalScale().x) << object->LocalScale().x;
  StepSeconds(0.6f);
  EXPECT_EQ(object->LocalScale(), Vec3(1));
  EXPECT_FALSE(RestingScale::AnyMoving());
}

// Only a growth to where the object will stay says so, and only until it is there: not a shrink as it goes away, a
// bump that comes back, a pop that shrinks again or swells far past where it settles, a pulse, whether the tween or its
// sequence repeats it, or an offset.
TEST_F(TweenTest, OnlyAScaleOnItsWayToRestSaysWhereItRests) {
  const struct {
    const char* what;
    std::function<void(const Ref<SceneObject>&)> play;
  } rows[] = {
      {"a shrink", [](const auto& object) { Tweens::Scale(object, 0.75f, 1); }},
      {"a bump",
       [](const auto& object) {
         Tweens::NewSequence(object).Append(Tweens::Scale(object, 1.2f, 0.5f)).Append(Tweens::Scale(object, 1, 0.5f));
       }},
      {"a pop that comes back smaller",
       [](const auto& object) {
         object->SetLocalScale(Vec3(0.3f));
         Tweens::NewSequence(object)
             .Append(Tweens::Scale(object, 1, 0.5f))
             .AppendInterval(1)
             .Append(Tweens::Scale(object, 0.5f, 0.25f));
       }},
      {"a swell of half again",
       [](const auto& object) {
         object->SetLocalScale(Vec3(0.5f));
         Tweens::NewSequence(object).Append(Tweens::Scale(object, 1.5f, 0.5f)).Append(Tweens::Scale(object, 1, 0.5f));
       }},
      {"a pulse",
       [](const auto& object) { Tweens::Scale(object, 1.2f, 0.3f).SetLoops(Tween::kForever, LoopType::Yoyo); }},
      {"an offset", [](const auto& object) { Tweens::Scale(object, 0.5f, 1).SetRelative(); }},
      {"a growth done while its sequence goes on",
       [](const auto& object) {
         Tweens::NewSequence(object).Append(Tweens::Scale(object, 2, 0.1f)).AppendInterval(1);
       }},
      {"a pulse that its sequence loops",
       [](const auto& object) {
         Tweens::NewSequence(object)
             .Append(Tweens::Scale(object, 1.2f, 0.3f))
             .SetLoops(Tween::kForever, LoopType::Yoyo);
       }},
      {"a growth whose object is gone",
       [](const auto& object) {
         Tweens::Scale(object, 2, 1);
         Destroy(object);
       }},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    const Ref<SceneObject> grown = SceneObject::Create("Grown");
    row.play(grown);
    // An object destroyed in its first frame was still there as that frame moved it.
    StepSeconds(0.1f);
    for (int frame = 0; frame < 3; ++frame) {
      StepSeconds(0.1f);
      if (!RestingScale::AnyMoving()) continue;
      ADD_FAILURE() << "says where it rests at " << grown->LocalScale().x;
      break;
    }
    Tweens::KillAll();
  }
}

// Paused or killed halfway, what it grew stays at the size it stands at; played again, it grows on to where it rests.
TEST_F(TweenTest, AGrowthStoppedHalfwayNoLongerSaysWhereItRests) {
  const struct {
    const char* what;
    bool inSequence;
    bool killed;
  } rows[] = {{"a paused growth", false, false},
              {"a paused sequence", true, false},
              {"a growth killed", false, true},
              {"a sequence killed", true, true}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    object->SetLocalScale(Vec3(1));
    const Tween grow =
        row.inSequence ? Tweens::NewSequence(object).Append(Tweens::Scale(object, 2, 1)) : Tweens::Scale(object, 2, 1);
    StepSeconds(0.5f);
    ASSERT_GT(RestingScale::StretchOf(*object), 1);
    if (row.killed) {
      grow.Kill();
    } else {
      grow.Pause();
    }
    EXPECT_FALSE(RestingScale::AnyMoving());
    StepSeconds(0.5f);
    EXPECT_FALSE(RestingScale::AnyMoving());
    if (row.killed) continue;
    grow.Play();
    StepFrames();
    EXPECT_GT(RestingScale::StretchOf(*object), 1) << "growing again";
    grow.Kill();
  }
}

// A growth that played on its own and is then taken into a sequence after another scale of its object takes back
// what it said on its own: killed there, it leaves nothing on its way to rest.
TEST_F(TweenTest, AGrowthTakenIntoASequenceLeavesNothingOfItsOwnWayBehind) {
  const Tween alone = Tweens::Scale(object, 2, 1);
  StepSeconds(0.2f);
  ASSERT_TRUE(RestingScale::AnyMoving());
  const Tween sequence = Tweens::NewSequence(object).Append(Tweens::Scale(object, 1.5f, 0.1f)).Append(alone);
  sequence.Kill();
  EXPECT_FALSE(RestingScale::AnyMoving());
}

}  // namespace
