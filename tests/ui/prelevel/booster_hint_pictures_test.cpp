// The hint that follows a loss without the level's recommended booster, as the player meets it on Retry at level 140:
// it rings that booster's slot and leaves the window's bonus rewards and manager card in view, in each language and at
// each size.
#include "data/db/level_rows.h"
#include "engine/graphics/screen.h"
#include "meta/saga/saga_map_service.h"
#include "support/window_pictures.h"
#include "ui/prelevel/booster_service.h"

namespace {

class BoosterHintPicturesTest : public WindowPicturesTest {
 protected:
  std::vector<std::pair<int, int>> PictureSizes() const override { return {{2436, 1125}, {1218, 562}, {1024, 768}}; }
};

TEST_P(BoosterHintPicturesTest, TheHintLeavesTheBonusAndTheManagerInView) {
  StartAt(140);
  SagaMapService& saga = *G::sagaMapService;
  const LevelInfoData level = saga.ConvertToLevelInfoData(139);
  const auto row = saga.GetLevelData(level);
  ASSERT_TRUE(row);
  ASSERT_EQ(row->recommendedBooster, Boost::DoubleCoins);
  // A loss without it, as the result window counts one.
  saga.IncreaseLevelFailedBooster(level);
  Play("tap playButton\nuntil Classic/playButton\nwait 1");
  ASSERT_TRUE(Sees("HintCard"));
  for (const auto& [width, height] : PictureSizes()) {
    Screen::Resize(width, height);
    Play("wait 0.5");
    EXPECT_TRUE(SeesWhole("HintCard")) << width << "x" << height;
    EXPECT_TRUE(Overlap("CutOutDoubleCoins", "SlotDoubleCoins/BoosterButton")) << width << "x" << height;
    for (const char* part : {"rewardsContainer", "managerRoot", "Boosters"})
      EXPECT_FALSE(Overlap("HintCard", part)) << part << " at " << width << "x" << height;
  }
  Pictured("booster_hint", {"HintCard"});
  Play("tap HintPlayButton\nuntil-gone PreLevelWindowAdapter");
}

WINDOW_PICTURES_IN_EACH_LANGUAGE(BoosterHintPicturesTest);

}  // namespace
