// A window comes in growing to its size, and the tooltips and ribbons in it pop up from nothing: its opening frames
// draw what grows at the size it will rest at, so that opening a window, drawn frame by frame as a player's game draws
// it, rasterises no glyph and no picture more than drawing it once where it rests, lays out no more texts, and rests
// with the picture that it shows when it is drawn only at rest, whatever its opening met on the way.
#include "app/g.h"
#include "data/config/game_config.h"
#include "drive/start_at.h"
#include "engine/graphics/screen.h"
#include "engine/graphics/sprite.h"
#include "engine/host/screenshot.h"
#include "engine/ui/glyph_cache.h"
#include "engine/ui/text_shaper.h"
#include "framework/copy/copy_manager.h"
#include "framework/zoq.h"
#include "support/game_test.h"

namespace {

// What the frames from the tap that opens a window until it rests made, and the screen then.
struct Made {
  int64_t glyphs = 0, pictures = 0, layouts = 0;
  Bitmap screen;
};

// How far apart two pictures of the same screen are: the most that a channel of a pixel differs by, and in how many
// pixels any does.
struct Apart {
  int most = 0;
  int64_t pixels = 0;
};

Apart Compare(const Bitmap& one, const Bitmap& other) {
  Apart apart;
  for (size_t at = 0; at < one.pixels.size(); ++at) {
    int most = 0;
    for (int shift = 0; shift < 32; shift += 8) {
      const int a = (one.pixels[at] >> shift) & 0xFF, b = (other.pixels[at] >> shift) & 0xFF;
      most = std::max(most, std::abs(a - b));
    }
    apart.most = std::max(apart.most, most);
    apart.pixels += most > 0;
  }
  return apart;
}

// The atlas packs the rasters of a window opened frame by frame in another order than those of one drawn at once, and
// the rasteriser samples the same raster at another place a level apart at a few pixels.
constexpr int kLevelsApartByPlace = 1;

struct Window {
  const char* name;
  int level;
  bool upgradesFirst;  // the window before a level opens on its upgrades
  std::string before;  // what the player does first, the lobby drawn all the while
  std::string open;    // the tap that opens it, and the wait until it shows
};

const std::string kOpenThePass = "tap spaPassBadge\nuntil SpaPassWindow";
const Window kWindows[] = {
    {"UpgradesBeforeALevel", 12, true, "", "tap playButton\nuntil UpgradeScreen/playButton"},
    {"WindowBeforeALevel", 6, false, "", "tap playButton\nuntil Classic/playButton"},
    {"SpaPass", 40, false, "", kOpenThePass},
    {"SpaPassConfirmation", 40, false, kOpenThePass + "\nwait 2",
     "tap SpaPassWindow/purchaseButton\nuntil spaPassBuyButton"},
    {"Book", 140, false, "", "tap bookButton\nuntil CollectionBookPopup"},
    // Its items pop up one after another by tweens, each from half its size.
    {"Shop", 12, false, "", "tap shopButton\nuntil ShopWindow"},
};

// The screen goes back to its own size for the tests that follow in the process.
class WindowOpeningTest : public GameTest, public testing::WithParamInterface<std::tuple<Window, glm::ivec2>> {
 protected:
  ~WindowOpeningTest() override { Screen::Resize(Screen::kDefaultWidth, Screen::kDefaultHeight); }

  // Opens the window as a player does, in Japanese at that size, drawn in every frame, or in those until it shows and
  // then only once it rests.
  Made Open(const Window& window, glm::ivec2 size, bool everyFrame) {
    Screen::Resize(size.x, size.y);
    StartAt(game, window.level);
    G::gameConfig->abTestConfig.preLevelUpgradeFlag = window.upgradesFirst;
    Zoq::Copy()->ChangeLanguage(LangSupport::JA);
    bool drawing = true;
    const Connection after = game.afterFrame.Add([&] {
      if (drawing) DrawOffscreen();
    });
    Play(fmt::format("until playButton\nwait 0.5\n{}", window.before));
    const Made before{GlyphsRasterised(), Sprite::PicturesRasterised(), TextLayoutsBuilt()};
    Play(window.open);
    drawing = everyFrame;
    // The kit's window grows in over a quarter of a second, and what pops up in it over as long again.
    Play("wait 1");
    if (!everyFrame) DrawOffscreen();
    // A listener outlives its connection: left in place, it would draw every frame of the openings that follow, once
    // more for each opening before them, through this call's `drawing` long gone.
    after.Disconnect();
    return {GlyphsRasterised() - before.glyphs, Sprite::PicturesRasterised() - before.pictures,
            TextLayoutsBuilt() - before.layouts, TakeScreenshot()};
  }
};

TEST_P(WindowOpeningTest, OpeningAWindowFrameByFrameMakesNoMoreThanDrawingItOnceAtRest) {
  const auto& [window, size] = GetParam();
  const Made atRest = Open(window, size, false);
  ASSERT_GT(atRest.glyphs, 0) << "the window drew no new text";
  const Made opening = Open(window, size, true);
  EXPECT_LE(opening.glyphs, atRest.glyphs);
  EXPECT_LE(opening.pictures, atRest.pictures);
  EXPECT_LE(opening.layouts, atRest.layouts);
  const Apart apart = Compare(opening.screen, atRest.screen);
  EXPECT_LE(apart.most, kLevelsApartByPlace) << apart.pixels << " pixels differ";
  EXPECT_LT(apart.pixels, std::ssize(atRest.screen.pixels) / 1000);
}

// Each row is named after the window and the screen, as "SpaPassAt1218x562".
std::string RowName(const testing::TestParamInfo<std::tuple<Window, glm::ivec2>>& row) {
  const glm::ivec2 size = std::get<1>(row.param);
  return fmt::format("{}At{}x{}", std::get<0>(row.param).name, size.x, size.y);
}

INSTANTIATE_TEST_SUITE_P(WindowsAndScreens, WindowOpeningTest,
                         testing::Combine(testing::ValuesIn(kWindows),
                                          testing::Values(glm::ivec2(2436, 1125), glm::ivec2(1218, 562))),
                         RowName);

}  // namespace
