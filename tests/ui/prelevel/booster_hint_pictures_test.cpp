// The hint that follows a loss without the level's recommended booster, as the player meets it on Retry at level 140:
// it rings that booster's slot and leaves the window's bonus rewards and manager card in view, in each language and at
// each size.
#include "data/db/level_rows.h"
#include "drive/on_screen.h"
#include "engine/graphics/screen.h"
#include "engine/host/screenshot.h"
#include "meta/saga/saga_map_service.h"
#include "support/window_pictures.h"
#include "ui/prelevel/booster_service.h"

namespace {

class BoosterHintPicturesTest : public WindowPicturesTest {
 protected:
  std::vector<std::pair<int, int>> PictureSizes() const override { return {{2436, 1125}, {1218, 562}, {1024, 768}}; }

  // The ring runs round that part of the slot: the part lies inside it, and none of the ring's gold is drawn across it.
  static void ExpectRingHolds(std::string_view part) {
    const std::string where = fmt::format("{} at {}x{}", part, Screen::Width(), Screen::Height());
    const auto ring = OnScreen::RectOf(OnScreen::Find("CutOutDoubleCoins/Ring"));
    const auto inside = OnScreen::RectOf(OnScreen::Find(part));
    ASSERT_TRUE(ring && inside) << where;
    EXPECT_TRUE(ring->Contains(inside->min) && ring->Contains(inside->max)) << where;
    // The slot's own gold frame reaches a pixel or two past its button.
    constexpr int kFrameReach = 4;
    const Bitmap shot = TakeScreenshot();
    int gold = 0;
    for (int y = static_cast<int>(inside->min.y) + kFrameReach; y < static_cast<int>(inside->max.y) - kFrameReach;
         ++y) {
      for (int x = static_cast<int>(inside->min.x) + kFrameReach; x < static_cast<int>(inside->max.x) - kFrameReach;
           ++x) {
        const uint32_t pixel = shot.At(x, Screen::Height() - 1 - y);
        const auto near = [](uint32_t channel, uint32_t goal) { return channel + 24 > goal && channel < goal + 24; };
        gold += near(pixel >> 16 & 0xFF, 0xFF) && near(pixel >> 8 & 0xFF, 0xC2) && near(pixel & 0xFF, 0x3C);
      }
    }
    EXPECT_EQ(gold, 0) << where;
  }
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
    ExpectRingHolds("SlotDoubleCoins/BoosterButton");
    ExpectRingHolds("SlotDoubleCoins/recommendedTag/Chip");
    EXPECT_THAT(TextsTooSmall(OnScreen::Find("SlotDoubleCoins")), testing::IsEmpty()) << width << "x" << height;
    for (const char* part : {"rewardsContainer", "managerRoot", "Boosters"})
      EXPECT_FALSE(Overlap("HintCard", part)) << part << " at " << width << "x" << height;
  }
  Pictured("booster_hint", {"HintCard"});
  Play("tap HintPlayButton\nuntil-gone PreLevelWindowAdapter");
}

WINDOW_PICTURES_IN_EACH_LANGUAGE(BoosterHintPicturesTest);

}  // namespace
