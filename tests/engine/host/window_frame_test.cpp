#include "engine/host/window_frame.h"

#include <gtest/gtest.h>

#include "engine/host/window_limits.h"

namespace {

constexpr DesktopRect kSmallDesktop{0, 0, 1024, 768};
constexpr FrameSides kThinFrame{.top = 22, .left = 1, .bottom = 5, .right = 1};

bool FrameInside(const DesktopRect& window, const FrameSides& frame, const DesktopRect& desktop) {
  return window.x - frame.left >= desktop.x && window.y - frame.top >= desktop.y &&
         window.x + window.w + frame.right <= desktop.x + desktop.w &&
         window.y + window.h + frame.bottom <= desktop.y + desktop.h;
}

// A window manager's frame around the least window is wider than a 1024 desktop: the window gives up the frame's
// two pixels, so that its right border and the game's last column stay on the screen.
TEST(WindowFrameTest, TheFrameStaysWholeOnADesktopAsNarrowAsTheLeastWindow) {
  struct Case {
    DesktopRect window;
    DesktopRect desktop;
    DesktopRect fit;
  };
  for (const auto& [window, desktop, fit] : {
           // As the window manager leaves the least window: just inside its frame's left side, and then in the middle.
           Case{{1, 125, 1024, 562}, kSmallDesktop, {1, 111, 1022, 562}},
           // A window asked as large as the whole desktop.
           Case{{0, 0, 1024, 768}, kSmallDesktop, {1, 22, 1022, 741}},
           // A desktop whose panel takes its top: the title bar stays below the panel.
           Case{{0, 30, 1024, 738}, {0, 30, 1024, 738}, {1, 52, 1022, 711}},
           // On a large desktop the window keeps its size and goes to the middle.
           Case{{0, 0, 1218, 562}, {0, 0, 1920, 1080}, {351, 267, 1218, 562}},
       }) {
    SCOPED_TRACE(testing::Message() << window.w << "x" << window.h << " on " << desktop.w << "x" << desktop.h);
    const DesktopRect placed = FitFrameOnDesktop(window, desktop, kThinFrame);
    EXPECT_EQ(placed, fit);
    EXPECT_TRUE(FrameInside(placed, kThinFrame, desktop));
  }
}

// The window gives up no more than its frame takes: on a desktop smaller than the least window itself the game stays
// as it is laid out, and without a frame the least window is the game's own.
TEST(WindowFrameTest, TheLeastWindowGivesUpOnlyWhatTheFrameTakes) {
  const LeastWindow narrow = LeastInFrame({0, 0, 800, 500}, kThinFrame);
  EXPECT_EQ(narrow.w, WindowLimits::kLeastWidth - 2);
  EXPECT_EQ(narrow.h, WindowLimits::kLeastHeight - 27);
  const LeastWindow unframed = LeastInFrame(kSmallDesktop, {});
  EXPECT_EQ(unframed.w, WindowLimits::kLeastWidth);
  EXPECT_EQ(unframed.h, WindowLimits::kLeastHeight);
  const LeastWindow roomy = LeastInFrame({0, 0, 1920, 1080}, kThinFrame);
  EXPECT_EQ(roomy.w, WindowLimits::kLeastWidth);
  EXPECT_EQ(roomy.h, WindowLimits::kLeastHeight);
}

}  // namespace
