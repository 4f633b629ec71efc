/*
 * Builds a small graph of timed animation nodes, runs it on simulated seconds and checks what
 * starts when. Each step adds its letter to a shared string as it starts, so the string records
 * the order. The same run shows that a parent's output reaches its child as input.
 */
#include "support/engine_test.h"
#include "ui/animation/animation_queue_service.h"

using AnimationQueueTest = EngineTest;

TEST_F(AnimationQueueTest, ANodeWaitsForAllItsParents) {
  AnimationQueueService queue;
  std::string started;
  const auto step = [&](char name, float seconds) -> Ref<AnimationAction> {
    return New<UnCancellableAnimationAction>([&started, name, seconds] {
      started += name;
      return Delay(seconds);
    });
  };
  // The numbers are the nodes' arguments, by which they are looked up below.
  const auto slow = New<AnimationNode>(1), quick = New<AnimationNode>(2), last = New<AnimationNode>(3);
  slow->Node = New<SequentialAnimationAction>(AnimationActions{step('a', 1), step('b', 1)});
  quick->Node = New<ParallelAnimationAction>(AnimationActions{step('c', 0.2f), step('d', 0.5f)});
  last->Node = step('e', 1);
  slow->Parameters.Output = 7;
  slow->AddChild(last);
  quick->AddChild(last);
  // Adding slow a second time moves it to the end instead of listing it twice.
  for (const auto& node : {slow, quick, last, slow}) queue.AddNodeToRoot(node);
  EXPECT_THAT(queue.AllNodes(), testing::ElementsAre(quick, last, slow));
  EXPECT_EQ(queue.FindNodeWithArgument(3), last);
  // The argument's type counts as well as its value: the int 3 finds the node, the float 3 does
  // not.
  EXPECT_FALSE(queue.FindNodeWithArgument(3.0f));

  queue.DoInitialize();
  // At 1.5 seconds a has ended and b runs; c and d started together and ended by 0.5. The node
  // last still waits for b, which ends at 2.
  StepSeconds(1.5f);
  EXPECT_EQ(started, "acdb");
  StepSeconds(1);
  EXPECT_EQ(started, "acdbe");
  EXPECT_EQ(std::any_cast<int>(last->Parameters.Input), 7);
  // The step e runs from 2 to 3 seconds, so at 3.5 nothing plays.
  StepSeconds(1);
  EXPECT_FALSE(queue.AnyPlaying());
}
