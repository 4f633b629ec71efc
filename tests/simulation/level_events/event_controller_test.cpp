/*
 * Follows a controller from Run to its end, by cancellation or by Dispose, and checks which steps
 * it took on the way. Two small controllers record what is called on them, and the last test asks
 * the registry which events it will serve.
 */
#include "engine/core/frame.h"
#include "simulation/level_events/level_event_controllers.h"
#include "simulation/level_events/wait_events.h"
#include "support/engine_test.h"

namespace {

// Never finishes by itself, and notes its steps.
struct Recorder : SteppedEventController {
  void StartAction() override { steps += 'S'; }
  bool UpdateAction() override {
    steps += 'u';
    return false;
  }
  void EndAction() override { steps += 'E'; }

  std::string steps;
};

using EventControllerTest = EngineTest;

TEST_F(EventControllerTest, CancellationEndsItWithoutAnotherUpdate) {
  const auto running = New<Recorder>(), late = New<Recorder>();
  const CancellationSource source;
  const Task<> run = running->Run(source.Token());
  StepFrames();
  source.Cancel();
  Await(run);
  running->Dispose();
  // Run starts it and updates once (S, u), the frame updates again (u), and cancelling ends it
  // (E). The Dispose that follows adds no second E.
  EXPECT_EQ(running->steps, "SuuE");

  Await(late->Run(source.Token()));
  late->Dispose();
  // A token that fired before Run leaves no trace at all: without a start there is no end either.
  EXPECT_EQ(late->steps, "");
}

// A task that notes whether it ran.
struct TaskRecorder : EventController<ILevelEvent> {
  using EventController::EventController;
  Task<> RunInternal(CancellationToken token) override {
    ran = true;
    // Were it begun, this delay would leave the task open, and the test expects it done at once.
    return Delay(1, token);
  }
  bool ran = false;
};

TEST_F(EventControllerTest, ATaskIsNotBegunOnceItsTokenHasFired) {
  const CancellationSource source;
  source.Cancel();
  const auto task = New<TaskRecorder>(nullptr);
  EXPECT_TRUE(task->Run(source.Token()).IsDone());
  EXPECT_FALSE(task->ran);
  EXPECT_FALSE(task->StartsLevel());
}

TEST_F(EventControllerTest, DisposingARunningOneEndsItOnce) {
  const auto controller = New<Recorder>();
  const Task<> run = controller->Run({});
  controller->Dispose();
  Await(run);
  // No frame passes between Run and Dispose, so the one update is Run's own.
  EXPECT_EQ(controller->steps, "SuE");
}

TEST_F(EventControllerTest, OnlyRegisteredKindsGetAController) {
  const LevelEventControllers controllers;
  EXPECT_TRUE(controllers.GetController(New<StartGameAction>())->StartsLevel());
  EXPECT_FALSE(controllers.GetController(New<DelayAction>())->StartsLevel());
  EXPECT_THROW(controllers.GetController(New<LevelEvent>()), std::invalid_argument);
  EXPECT_THROW(controllers.GetController(nullptr), std::invalid_argument);
}

}  // namespace
