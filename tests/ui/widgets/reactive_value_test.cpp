/*
 * Checks who hears a ReactiveValue change, and in what state, when observers repeat, leave, die or
 * set the value themselves.
 */
#include "ui/widgets/reactive_value.h"

#include "support/engine_test.h"

using testing::ElementsAre;
using ReactiveValueTest = EngineTest;

TEST_F(ReactiveValueTest, TellsOfChangesUntilDisposedOrDestroyed) {
  ReactiveValue<int> value;
  std::vector<int> heard;
  const auto observer = std::make_shared<CallbackObserver<int>>([&](int next) { heard.push_back(next); });
  const auto owner = SceneObject::Create("Window");
  value.Subscribe(observer);
  // The same observer subscribes twice yet hears 1 once; disposing this handle silences it, and a
  // second disposal changes nothing.
  const auto handle = value.Subscribe(observer);
  value.Subscribe(owner.Get(), [&](int next) { heard.push_back(-next); });

  value.Set(1);
  value.Set(1);
  handle.Dispose();
  handle.Dispose();
  value.Set(2);
  DestroyNow(owner.Get());
  value.Set(3);
  EXPECT_THAT(heard, ElementsAre(1, -1, -2));
}

TEST_F(ReactiveValueTest, NobodyIsLeftWithAValueThatAnObserverReplaced) {
  ReactiveValue<int> value;
  std::vector<int> heard;
  // Setting 99 makes this observer set 10 from within its own call; the repeated 10 is no change,
  // which ends the recursion.
  value.Subscribe(nullptr, [&](int next) { value.Set(std::min(next, 10)); });
  value.Subscribe(nullptr, [&](int next) { heard.push_back(next); });
  value.Set(99);
  EXPECT_THAT(heard, ElementsAre(10));
}
