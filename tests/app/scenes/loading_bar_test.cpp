// The cover that hides a load: its bar, and its picture.
#include <gtest/gtest.h>

#include "drive/on_screen.h"
#include "engine/host/screenshot.h"
#include "engine/ui/slider.h"
#include "support/game_test.h"

namespace {

class LoadingBarTest : public GameTest {};

// The lobby's load left the bar full. Entering a level must not show it full first and then empty it.
TEST_F(LoadingBarTest, EnteringALevelOnlyEverFillsTheBar) {
  Play("start-at 12\nuntil playButton\nwait 3\ntap playButton\nuntil Classic/playButton\ntap Classic/playButton");
  const Ref<Slider> bar = OnScreen::Find("progressBar")->GetComponent<Slider>();
  ASSERT_TRUE(bar);
  std::vector<float> seen{bar->Value()};
  while (!Sees("LevelIntro") && seen.size() < 500) {
    Play("wait 0.02");
    seen.push_back(bar->Value());
  }
  ASSERT_TRUE(Sees("LevelIntro"));
  EXPECT_LT(seen.front(), 0.5f);
  EXPECT_TRUE(std::ranges::is_sorted(seen)) << testing::PrintToString(seen);
}

// The event spa's cover is two halves side by side, which once met in a seam down the middle of the screen.
TEST_F(LoadingBarTest, TheEventSpasCoverHasNoSeamDownItsMiddle) {
  Play("start-at 141\nuntil playButton\nwait 3\ntap timeLimitedSpaBadgeButton\nwait 0.1");
  ASSERT_TRUE(Sees("splashScreen/loadingTitle"));
  const Bitmap picture = TakeScreenshot();
  const auto channel = [](uint32_t pixel, int shift) { return static_cast<int>(pixel >> shift & 0xFF); };
  constexpr int kApart = 6, kMostDifference = 6;
  const int middle = picture.width / 2;
  // Down the upper part of the screen, where nothing stands over the halves.
  for (int y = 10; y < picture.height / 4; y += 10) {
    const uint32_t left = picture.At(middle - kApart / 2, y), right = picture.At(middle + kApart / 2, y);
    for (const int shift : {0, 8, 16})
      EXPECT_LE(std::abs(channel(left, shift) - channel(right, shift)), kMostDifference) << "at height " << y;
  }
}

}  // namespace
