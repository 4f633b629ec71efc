#include "engine/host/game_window.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <utility>

#include "engine/host/window_limits.h"

namespace {

// Opens the player's window on SDL's offscreen driver and exits with 0 when the window refuses to be made smaller
// than the game is laid out for, 1 when it allows less, and 2 when no window could be opened.
[[noreturn]] void OpenAndMeasure(int width, int height) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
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

}  // namespace
