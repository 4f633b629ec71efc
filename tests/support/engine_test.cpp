/*
 * Starts each test from the same screen, clock and random seed, and advances it in fixed frames.
 * Errors are emptied at the start and read at the end, so a test answers only for its own. The
 * timed steps all come down to StepFrames.
 */
#include "support/engine_test.h"

#include "engine/content/bundle.h"
#include "engine/core/date_time.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/graphics/screen.h"
#include "engine/host/screenshot.h"

EngineTest::EngineTest() {
  // Each test starts on the screen of the default size, whatever size the test before it in the process left.
  Screen::Resize(Screen::kDefaultWidth, Screen::kDefaultHeight);
  WallClock::UseVirtualTime(DateTime::FromDate(2026, 3, 2, 12));
  Random::Seed(1);
  Log::TakeErrors();
}

EngineTest::~EngineTest() {
  // Shutdown comes before the check so that errors logged while closing down count too.
  Frame::Shutdown();
  EXPECT_THAT(Log::TakeErrors(), testing::IsEmpty());
}

void EngineTest::StepFrames(int count) {
  while (count-- > 0) Frame::Step(kFrameSeconds);
}

void EngineTest::StepSeconds(float seconds) { StepFrames(RoundToInt(seconds / kFrameSeconds)); }

bool EngineTest::StepUntil(const std::function<bool()>& condition, float seconds) {
  // The condition is tested before each step, so one that already holds costs no frame; 60 seconds
  // allow 3600 steps.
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

std::optional<Vec2> EngineTest::FingertipOf(const Ref<SceneObject>& hand, Vec2 near, int reach) {
  constexpr uint32_t kDark = 0x30;
  const auto black = Spawn(R"(<Image anchor="fill" color="#000" raycastTarget="false"/>)", hand->Parent());
  // The hand must come after the black image among its siblings to be drawn over it.
  hand->SetAsLastSibling();
  StepFrames(2);
  const Bitmap shot = TakeScreenshot();
  Destroy(black);
  const int centreX = static_cast<int>(near.x), centreY = static_cast<int>(near.y);
  for (int y = centreY + reach; y > centreY - reach; --y) {
    int first = -1, last = -1;
    for (int x = centreX - reach; x < centreX + reach; ++x) {
      // The scan counts y upwards, while the picture's rows count from the top, hence the flip.
      const uint32_t pixel = shot.At(x, Screen::Height() - 1 - y);
      const uint32_t brightest = std::max({pixel & 0xFF, pixel >> 8 & 0xFF, pixel >> 16 & 0xFF});
      if (brightest < kDark) continue;
      if (first < 0) first = x;
      last = x;
    }
    // The first lit row from above ends the scan; lit from 100 to 105, it gives x 102.5.
    if (first >= 0) return Vec2((first + last) / 2.0f, y);
  }
  return std::nullopt;
}
