// The intro of a level, in each language and at each size: its "Tap to start" stands on the band, under the goals,
// where it stood over the spa's floor and the pots along it.
#include "drive/on_screen.h"
#include "engine/graphics/screen.h"
#include "support/window_pictures.h"

namespace {

using LevelIntroTest = WindowPicturesTest;

TEST_P(LevelIntroTest, TapToStartStandsOnTheBandUnderTheGoals) {
  StartAt(12);
  // The intro goes by itself after a few seconds, so each size is looked at briefly.
  Play("tap playButton\nuntil Classic/playButton\ntap Classic/playButton\nuntil LevelIntro\nwait 0.5");
  for (const auto& [width, height] : {std::pair{2436, 1125}, {1218, 562}, {1024, 768}}) {
    Screen::Resize(width, height);
    Play("wait 0.2");
    const std::string where = fmt::format("at {}x{}", width, height);
    const auto band = OnScreen::RectOf(OnScreen::Find("LevelIntro/Banner"));
    const auto goals = OnScreen::RectOf(OnScreen::Find("LevelIntro/imgBg"));
    const auto prompt = OnScreen::RectOf(OnScreen::Find("LevelIntro/TapToStart"));
    ASSERT_TRUE(band && goals && prompt) << where;
    EXPECT_TRUE(band->Contains(prompt->min) && band->Contains(prompt->max)) << where;
    EXPECT_LE(prompt->max.y, goals->min.y) << where;
    EXPECT_NEAR(prompt->Center().x, goals->Center().x, goals->Width() * 0.02f) << where;
    Play(fmt::format("shot {}",
                     PicturePath(fmt::format("level_intro_{}_{}x{}.png", EnumName(GetParam()), width, height))));
  }
}

WINDOW_PICTURES_IN_EACH_LANGUAGE(LevelIntroTest);

}  // namespace
