// What the first spa's lessons light up: the whole of what their words talk of, and nothing cut in half beside it.
#include <gtest/gtest.h>

#include "drive/on_screen.h"
#include "engine/ui/image.h"
#include "engine/ui/screen_space.h"
#include "simulation/tutorials/tutorial_highlight_ui.h"
#include "support/game_test.h"

namespace {

class LessonSpotlightTest : public GameTest {
 protected:
  static Rect CutOut() {
    const Ref<TutorialHighlightUI> overlay = OnScreen::Find("TutorialHighlight")->GetComponent<TutorialHighlightUI>();
    EXPECT_TRUE(overlay && overlay->Highlights().size() == 1);
    return ScreenSpace::RectOf(overlay->Highlights().front());
  }
  static bool Inside(const Rect& part, const Rect& whole) {
    return part.min.x >= whole.min.x && part.min.y >= whole.min.y && part.max.x <= whole.max.x &&
           part.max.y <= whole.max.y;
  }
  static bool Apart(const Rect& a, const Rect& b) {
    return a.max.x <= b.min.x || b.max.x <= a.min.x || a.max.y <= b.min.y || b.max.y <= a.min.y;
  }
};

// The patience lesson is about the guest's hearts, which stand above her bubble: the bubble is lit whole.
TEST_F(LessonSpotlightTest, ThePatienceLessonLightsUpTheGuestsHearts) {
  Play(
      "play-to 5\nuntil LevelIntro\ntap LevelIntro\nuntil Dialog\nwait 2.5\ntap Dialog\nwait 1\ntap Dialog\nuntil-gone "
      "Dialog\nuntil TutorialHighlight/Bottom\nwait 2.5");
  const Rect cutOut = CutOut();
  int parts = 0;
  for (const auto& image : OnScreen::Find("requestedStateView")->GetComponentsInChildren<Image>()) {
    const auto shown = ScreenSpace::VisibleRectOf(image->Owner());
    if (!shown) continue;
    ++parts;
    // The cut-out's rounded corners and soft rim take a few pixels of its edge.
    const float rim = 0.25f * std::min(shown->Width(), shown->Height());
    const Rect clear{cutOut.min + rim, cutOut.max - rim};
    EXPECT_TRUE(Inside(*shown, clear)) << image->Owner()->Path() << " is cut off by the spotlight's edge";
  }
  EXPECT_GT(parts, 3) << "the bubble and its hearts";
}

// The bin lesson is about the bin: the blender beside it is not cut in half, and the lesson box keeps off both.
TEST_F(LessonSpotlightTest, TheBinLessonLightsUpTheBinAndCutsNothingInHalf) {
  Play(
      "play-to 4\nuntil LevelIntro\ntap LevelIntro\nwait 8\ntap station_smoothie_0\nwait 4\ntap "
      "station_waiting_0/Seat0\nwait 6");
  for (const auto& [width, height] : {std::pair{2436, 1125}, std::pair{1218, 562}, std::pair{1024, 768}}) {
    Play(fmt::format("resize {}x{}\nwait 0.5", width, height));
    ASSERT_TRUE(Sees("TutorialHighlight/Bottom")) << width;
    const Rect cutOut = CutOut();
    const Rect bin = ScreenSpace::RectOf(OnScreen::Find("station_trash_can_0/ApplianceBody"));
    const Rect blender = ScreenSpace::RectOf(OnScreen::Find("station_smoothie_0/ApplianceBody"));
    const Rect box = ScreenSpace::RectOf(OnScreen::Find("TutorialHighlight/Bottom"));
    EXPECT_TRUE(Apart(blender, cutOut) || Inside(blender, cutOut)) << "the blender is cut in half at " << width;
    EXPECT_TRUE(Inside(bin, cutOut)) << "the bin is not lit whole at " << width;
    EXPECT_TRUE(Apart(box, blender)) << "the lesson box covers the blender at " << width;
    EXPECT_TRUE(Apart(box, bin)) << "the lesson box covers the bin at " << width;
  }
}

}  // namespace
