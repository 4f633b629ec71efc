// A lesson whose line begins while a cover between two stages hides the whole screen, as the home's teaser, which the
// game begins as the lobby comes back from level 29 with the stars in sight of the home: nothing of her line is staged
// for frames that nobody sees, and where her words stand as the cover fades is where they stay.
#include <gtest/gtest.h>

#include "app/g.h"
#include "app/scenes/splash_screen.h"
#include "drive/on_screen.h"
#include "drive/start_at.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/screen_space.h"
#include "engine/ui/text.h"
#include "presentation/dialog/lesson_placement.h"
#include "simulation/tutorials/tutorial_service.h"
#include "support/game_test.h"
#include "ui/alerts/fade_screen.h"

namespace {

// Whether a cover between two stages is drawn whole over the screen in the frame just drawn: read off what it draws,
// not asked of the game.
bool DrawnWhole() {
  const auto whole = [](const Ref<Component>& cover) {
    for (const auto& group : cover->Owner()->GetComponentsInChildren<CanvasGroup>()) {
      if (group->Owner()->ActiveInHierarchy() && group->alpha >= 1) return true;
    }
    return false;
  };
  return std::ranges::any_of(Scene::FindAll<FadeScreen>(), whole) ||
         std::ranges::any_of(Scene::FindAll<SplashScreen>(), whole);
}

// Her words, where they are drawn.
std::optional<Rect> HerWords() {
  const Ref<SceneObject> dialog = OnScreen::Find("Dialog");
  if (!dialog) return std::nullopt;
  for (const auto& text : dialog->GetComponentsInChildren<Text>()) {
    if (text->Owner()->name == "Line" && ScreenSpace::IsVisible(text->Owner()))
      return ScreenSpace::RectOf(text->Owner());
  }
  return std::nullopt;
}

class LessonUnderTheCoverTest : public GameTest {};

// Level 29 won with the road's stars brings the teaser's line under the plain fade, as the lobby comes in: her words
// were once placed 8 times in 33 frames there, each a search for a place that no player saw, and the hint's with them.
TEST_F(LessonUnderTheCoverTest, HerLineIsPlacedOnceForWhatShowsAsTheCoverFadesAndStaysThere) {
  constexpr const char* kTeaser = "home_decor_teaser";
  constexpr int kFramesSeen = 90;
  StartAt(game, 29, {.asOnTheRoad = true});
  int framesUnder = 0, framesSeen = 0, searchedAsItFades = 0;
  std::vector<std::string> placedUnder;
  uint64_t searches = LessonPlacement::SearchesMade();
  std::optional<Rect> firstSeen;
  std::vector<std::string> moved;
  const EachFrameWatch watch(game, [&] {
    const uint64_t now = LessonPlacement::SearchesMade();
    const int made = static_cast<int>(now - std::exchange(searches, now));
    if (G::tutorialService->ActiveTutorial != kTeaser || !OnScreen::Find("Dialog") || framesSeen >= kFramesSeen) return;
    if (DrawnWhole()) {
      ++framesUnder;
      if (made > 0) placedUnder.push_back(fmt::format("frame {}: {} searches", framesUnder, made));
      return;
    }
    if (++framesSeen == 1) searchedAsItFades = made;
    const std::optional<Rect> words = HerWords();
    if (!words) return;
    if (!firstSeen) firstSeen = words;
    if (glm::any(glm::greaterThan(glm::abs(words->min - firstSeen->min), Vec2(1))))
      moved.push_back(fmt::format("{} frames after the cover began to fade: at {},{} where first seen at {},{}",
                                  framesSeen, words->min.x, words->min.y, firstSeen->min.x, firstSeen->min.y));
  });
  Play("play-to 30");
  for (int frame = 0; frame < kFramesSeen && G::tutorialService->ActiveTutorial == kTeaser; ++frame) game.Step();
  ASSERT_GT(framesUnder, 10) << "the teaser's line no longer begins under the cover: the test shows nothing";
  ASSERT_TRUE(firstSeen) << "her words never showed as the cover faded";
  EXPECT_LE(placedUnder.size(), 1u) << fmt::format("her line was placed in {} of the {} frames that the cover hid:\n{}",
                                                   placedUnder.size(), framesUnder, fmt::join(placedUnder, "\n"));
  EXPECT_EQ(searchedAsItFades, 0) << "her line was placed under the cover for another lobby than shows as it fades";
  EXPECT_TRUE(moved.empty()) << fmt::format("her words moved once seen:\n{}", fmt::join(moved, "\n"));
}

}  // namespace
