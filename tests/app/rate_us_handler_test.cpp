/*
 * Walks the saved progress through levels 1 to 30 and collects those at which the handler would
 * ask.
 */
#include "app/rate_us_handler.h"

#include "data/save/user_data.h"
#include "support/game_test.h"
#include "ui/hub/ui_root.h"

namespace {

class RateUsTest : public GameTest {
 protected:
  static void Reach(int level) {
    auto& levels = G::userData->Progress.Levels;
    // Clears what a higher level left behind; level 8 then has seven entries of 1 and zeros after
    // them.
    std::ranges::fill(levels, 0);
    std::fill_n(levels.begin(), level - 1, 1);
  }
  static std::vector<int> LevelsThatAsk() {
    std::vector<int> asking;
    for (int level = 1; level <= 30; ++level) {
      Reach(level);
      if (G::rateUsHandler->CanShowRateUsPrompt()) asking.push_back(level);
    }
    return asking;
  }
};

TEST_F(RateUsTest, TheRatingIsAskedForOnceAtEachConfiguredLevelUntilGiven) {
  Boot();
  EXPECT_THAT(LevelsThatAsk(), testing::ElementsAre(8, 21));

  // LevelsThatAsk leaves the progress at level 30, so it is set back before the prompt is shown.
  Reach(8);
  Await(G::rateUsHandler->ShowRateUsPrompt());
  EXPECT_TRUE(StepUntil([] { return G::uiRoot->RateUs.IsOpen(); }, 5));
  EXPECT_THAT(LevelsThatAsk(), testing::ElementsAre(21));

  G::userData->Stats.RateUsSubmitted = true;
  EXPECT_THAT(LevelsThatAsk(), testing::IsEmpty());
}

}  // namespace
