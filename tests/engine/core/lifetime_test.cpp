// Tasks, signals and references around destruction. Most telling under the sanitizers.
#include "engine/core/class_registry.h"
#include "engine/core/log.h"
#include "support/engine_test.h"

namespace {

using testing::ElementsAre;

class Waiter : public Component {
 public:
  // The count is touched after the wait, so the task needs its object in memory until it ends.
  Task<int> CountAfter(float seconds, CancellationToken token = {}) {
    co_await Delay(seconds, token);
    co_return ++count;
  }
  // The increment follows each wait, so three frames after the call the count is 3.
  Routine CountEachFrame() {
    for (;; ++count) co_await NextFrame();
  }
  Routine CountThroughAnother() { co_await CountEachFrame(); }

  int count = 0;
  OptionalRef<Waiter> partner;
  FIELDS(partner)
};
REGISTER_CLASS(Waiter, Component);

class LifetimeTest : public EngineTest {
 protected:
  static Ref<Waiter> MakeWaiter() { return SceneObject::Create("waiter")->AddComponent<Waiter>(); }
  // Taken before the test's body runs, so an equal count at its end means that every object made
  // there was freed.
  const int objectsBefore = Object::InstanceCount();
};

TEST_F(LifetimeTest, ATaskOutlivesItsObjectAndThenFreesIt) {
  auto waiter = MakeWaiter();
  // A reference to itself must not keep the waiter in memory; the last count would show it.
  waiter->partner = waiter;
  const Task<int> task = waiter->CountAfter(1);
  Destroy(waiter->Owner());
  EXPECT_TRUE(waiter);
  StepFrames();
  // The variable still refers to the waiter here, but a destroyed object compares equal to null.
  EXPECT_EQ(waiter, nullptr);
  waiter = nullptr;

  EXPECT_EQ(Await(task), 1);
  // The task is still in scope, so on finishing it must have let go of its waiter.
  EXPECT_EQ(Object::InstanceCount(), objectsBefore);
}

TEST_F(LifetimeTest, ACancelledWaitEndsItsTaskQuietlyAndLetsItsObjectGo) {
  auto waiter = MakeWaiter();
  const CancellationSource source;
  const auto cancelled = WasCancelled(waiter->CountAfter(1, source.Token()));
  Detach(waiter->CountAfter(1, source.Token()));
  source.Cancel();
  EXPECT_TRUE(Await(cancelled));
  // Past the one second of both waits, so a task that was not cancelled would have counted by now.
  StepSeconds(2);
  EXPECT_EQ(waiter->count, 0);

  Destroy(waiter->Owner());
  waiter = nullptr;
  StepFrames();
  EXPECT_EQ(Object::InstanceCount(), objectsBefore);
}

TEST_F(LifetimeTest, ShutdownFreesTasksThatStillWait) {
  Detach(WhenAny({MakeWaiter()->CountAfter(100), MakeWaiter()->CountThroughAnother()}));
  Frame::Shutdown();
  EXPECT_EQ(Object::InstanceCount(), objectsBefore);
}

TEST_F(LifetimeTest, ARoutineStopsWithItsCallerOrItsObject) {
  const auto stopped = MakeWaiter();
  const auto hidden = MakeWaiter();
  const Routine outer = stopped->CountThroughAnother();
  hidden->CountEachFrame();
  StepFrames(3);
  outer.Stop();
  hidden->SetActive(false);
  // Switching the object on again must not resume its routine: the count stays at 3.
  hidden->SetActive(true);
  StepFrames(3);
  EXPECT_EQ(stopped->count, 3);
  EXPECT_EQ(hidden->count, 3);
}

TEST_F(LifetimeTest, WhatADetachedTaskThrowsIsLoggedOnce) {
  Detach(WhenAll({Until([] { return Ref<Waiter>()->count > 0; }), NextFrame()}));
  StepFrames(2);
  EXPECT_THAT(Log::TakeErrors(), ElementsAre(testing::HasSubstr("empty Ref")));
}

TEST_F(LifetimeTest, OnlyTheScaledDelayFollowsTheTimeScale) {
  Frame::SetTimeScale(0.5f);
  const auto scaled = Delay(1);
  // At half scale Delay(1) takes two real seconds, so RealDelay, at index 1, ends first. Waiting
  // for the other brings the total to 120 frames, 60 to a second.
  EXPECT_EQ(Await(WhenAny({scaled, RealDelay(1)})), 1);
  Await(scaled);
  EXPECT_EQ(Frame::Count(), 120);
}

TEST_F(LifetimeTest, ListenersMayComeAndGoWhileASignalFires) {
  auto signal = std::make_unique<Signal<>>();
  const auto owner = MakeWaiter();
  std::vector<std::string> calls;
  Connection self, next;
  self = signal->Add([&] {
    self.Disconnect();
    next.Disconnect();
    DestroyNow(owner.Get());
    // A listener added during a firing is not called in that firing.
    signal->Add([&] { calls.push_back("added"); });
    calls.push_back("first");
  });
  next = signal->Add([&] { calls.push_back("removed"); });
  signal->Add(owner.Get(), [&] { calls.push_back("orphan"); });
  signal->Add([&] {
    // The signal goes while it is calling this listener, whose captures must last for the push
    // that follows.
    signal.reset();
    calls.push_back("last");
  });
  (*signal)();
  EXPECT_THAT(calls, ElementsAre("first", "last"));
}

}  // namespace
