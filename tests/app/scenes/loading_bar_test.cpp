// The bar on the cover that hides a load.
#include <gtest/gtest.h>

#include "drive/on_screen.h"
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

}  // namespace
