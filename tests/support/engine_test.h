// The fixture for tests that step frames: a fresh engine on virtual time, in which a logged error is a failure.
#pragma once

#include <gmock/gmock.h>

#include <filesystem>

#include "engine/scene/scene.h"
#include "platform/storage/temporary_folder.h"
#include "support/environment_variable.h"

class EngineTest : public testing::Test {
 protected:
  static constexpr float kFrameSeconds = 1.0f / 60;

  EngineTest();
  ~EngineTest() override;

  static void StepFrames(int count = 1);
  static void StepSeconds(float seconds);
  // False if the condition does not come to hold within the time.
  static bool StepUntil(const std::function<bool()>& condition, float seconds = 60);
  template <class T>
  static T Await(Task<T> task) {
    if (!StepUntil([&] { return task.IsDone(); })) throw std::runtime_error("the task did not end");
    return task.Result();
  }
  // Builds an element written as in a template and clones it into the scene.
  static Ref<SceneObject> Spawn(std::string_view xml, Ref<SceneObject> parent = nullptr);
  // Where a picture of that file name goes: into the folder that SPA_TEST_PICTURES names, for a person to look at,
  // else into this test's own temporary folder, so that a run leaves nothing behind and two runs never share a file.
  std::string PicturePath(std::string_view name) const;
  // Where a pointing hand's fingertip is on the screen (points, y up), for tests that the hand points where it means:
  // the hand is drawn alone over black for a moment, and the middle of its topmost lit row of pixels within `reach` of
  // `near` is the tip of the upright hand.
  static std::optional<Vec2> FingertipOf(const Ref<SceneObject>& hand, Vec2 near, int reach = 120);

  const TemporaryFolder scratch;
  const std::filesystem::path tempFolder = scratch.Path();

 private:
  // Texts and numbers read and written as in the plain locale, whatever the developer's desktop has.
  const EnvironmentVariable plainLocale{"LC_ALL", "C"};
};
