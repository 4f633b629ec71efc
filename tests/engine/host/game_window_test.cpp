#include "engine/host/game_window.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <utility>

#include "engine/host/window_limits.h"

namespace {

// For the window's child process: no display, and no sound server, whose client would leave its runtime folder in the
// temporary folder for good.
void OffscreenAndSilent() {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  setenv("ALSOFT_DRIVERS", "null", 1);
}

// Opens the player's window on SDL's offscreen driver and exits with 0 when the window refuses to be made smaller
// than the game is laid out for, 1 when it allows less, and 2 when no window could be opened.
[[noreturn]] void OpenAndMeasure(int width, int height) {
  OffscreenAndSilent();
  try {
    const GameWindow window(width, height, false);
    const Vec2 least = window.LeastSize();
    std::_Exit(least == Vec2(WindowLimits::kLeastWidth, WindowLimits::kLeastHeight) ? 0 : 1);
  } catch (...) {
    std::_Exit(2);
  }
}

// However large it opens, the window cannot be dragged smaller than the size whose texts are all readable. It opens
// in a process of its own, since closing it closes the video of the whole process.
TEST(GameWindowTest, ThePlayersWindowCannotBeMadeSmallerThanTheGameIsLaidOutFor) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  for (const auto& [width, height] : {std::pair{1300, 700}, std::pair{2436, 1125}}) {
    SCOPED_TRACE(testing::Message() << width << "x" << height);
    EXPECT_EXIT(OpenAndMeasure(width, height), testing::ExitedWithCode(0), "");
  }
}

// Exits with 0 when the window opened inside the desktop, which on SDL's offscreen driver is 1024 by 768, 1 when it
// reaches past it, and 2 when no window could be opened.
[[noreturn]] void OpenAndPlace(int width, int height) {
  OffscreenAndSilent();
  constexpr int kDesktopWidth = 1024, kDesktopHeight = 768;
  try {
    const GameWindow window(width, height, false);
    const Vec4 place = window.Placement();
    const bool inside = place.x >= 0 && place.y >= 0 && place.x + place.z <= kDesktopWidth &&
                        place.y + place.w <= kDesktopHeight && place.z >= WindowLimits::kLeastWidth &&
                        place.w >= WindowLimits::kLeastHeight;
    std::_Exit(inside ? 0 : 1);
  } catch (...) {
    std::_Exit(2);
  }
}

// A window asked wider or taller than a small desktop opens on it whole, so that nothing at its edges is cut off.
TEST(GameWindowTest, TheFirstWindowFitsASmallDesktop) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  for (const auto& [width, height] : {std::pair{1218, 562}, std::pair{2436, 1125}, std::pair{1024, 562}}) {
    SCOPED_TRACE(testing::Message() << width << "x" << height);
    EXPECT_EXIT(OpenAndPlace(width, height), testing::ExitedWithCode(0), "");
  }
}

}  // namespace
