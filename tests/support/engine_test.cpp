#include "support/engine_test.h"

#include "engine/content/bundle.h"
#include "engine/core/date_time.h"
#include "engine/core/log.h"
#include "engine/core/random.h"

EngineTest::EngineTest() {
  WallClock::UseVirtualTime(DateTime::FromDate(2026, 3, 2, 12));
  Random::Seed(1);
  setenv("LC_ALL", "C", 1);
  Log::TakeErrors();
}

EngineTest::~EngineTest() {
  Frame::Shutdown();
  EXPECT_THAT(Log::TakeErrors(), testing::IsEmpty());
}

void EngineTest::StepFrames(int count) {
  while (count-- > 0) Frame::Step(kFrameSeconds);
}

void EngineTest::StepSeconds(float seconds) { StepFrames(RoundToInt(seconds / kFrameSeconds)); }

bool EngineTest::StepUntil(const std::function<bool()>& condition, float seconds) {
  for (int frames = RoundToInt(seconds / kFrameSeconds); frames > 0 && !condition(); --frames) StepFrames();
  return condition();
}

Ref<SceneObject> EngineTest::Spawn(std::string_view xml, Ref<SceneObject> parent) {
  const auto bundle = Bundle::FromEntries({{"Xml/Test", fmt::format("<Template name='Test'>{}</Template>", xml)}});
  return Clone(bundle->Load<SceneObject>("Test"), parent);
}

std::string EngineTest::PicturePath(std::string_view name) const {
  const char* folder = std::getenv("SPA_TEST_PICTURES");
  return ((folder && *folder ? std::filesystem::path(folder) : tempFolder) / name).string();
}
