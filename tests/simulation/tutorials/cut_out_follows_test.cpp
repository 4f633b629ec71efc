// A lesson's cut-out, and the finger in it, stay on what the lesson points at while it moves, and what it points at in
// a list shows whole in the list's view: the upgrade screen's list, which scrolls on to the station just unlocked after
// it opens, took the card from under both where the player read the line before it quickly, and left them over the next
// card but one; and where she read it longer, that scroll had taken the card out of the list's view, and the cut-out
// and the finger stood over the goals and the boosters' "i".
#include <gtest/gtest.h>

#include <ranges>

#include "drive/lessons_told.h"
#include "drive/on_screen.h"
#include "drive/start_at.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/screen_space.h"
#include "simulation/tutorials/tutorial_highlight_ui.h"
#include "simulation/tutorials/tutorial_service.h"
#include "simulation/tutorials/tutorial_ui_factory.h"
#include "support/game_test.h"
#include "ui/prelevel/pre_level_upgrade_popup.h"

namespace {

struct Way {
  const char* size;
  int framesToRead;                 // from the frame that shows her line to the tap that ends it
  const char* resizedTo = nullptr;  // once the cut-out shows
};

std::string NameOf(const testing::TestParamInfo<Way>& info) {
  std::string name = fmt::format("{}_read{}", info.param.size, info.param.framesToRead);
  if (info.param.resizedTo) name += fmt::format("_to{}", info.param.resizedTo);
  return name;
}

class CutOutFollowsTest : public GameTest, public testing::WithParamInterface<Way> {
 protected:
  static constexpr const char* kLesson = "pre_level_upgrade_intro";
  static constexpr const char* kCard = "ui/pre_level_ui/station/level/4/0";

  static Ref<TutorialHighlightUI> Overlay() {
    const auto overlays = G::tutorialUIFactory->Owner()->GetComponentsInChildren<TutorialHighlightUI>();
    return overlays.empty() ? nullptr : overlays.front();
  }
  // Whether the overlay's dark fill is drawn in the frame just drawn.
  static bool Darkens(const Ref<TutorialHighlightUI>& overlay) {
    const Ref<SceneObject> fill = overlay ? overlay->Owner()->FindDescendant("Fill") : nullptr;
    const Ref<Graphic> dark = fill ? fill->GetComponent<Graphic>() : nullptr;
    return dark && fill->ActiveInHierarchy() && dark->color.a * GroupEffect::At(fill).alpha > 0;
  }
  // What the lesson points at, as the screen gives it.
  static Ref<SceneObject> Card() {
    for (const auto& screen : Scene::FindAll<PreLevelUpgradePopup>()) {
      if (!screen->Owner()->ActiveInHierarchy()) continue;
      const Task<Ref<SceneObject>> target = screen->GetTarget(kCard);
      if (target.IsDone()) return target.Result();
    }
    return nullptr;
  }
};

// Where the upgrades fill the window before a level, the lesson of the upgrades points at the massage bed's card as
// level 8's window opens, which the claim of the first chest brings. Frame by frame, from the first frame of the
// cut-out for two seconds and more, the card shows whole in the list's view, and the cut-out's middle and the finger's
// tip stay on it; and until the finger shows nothing else of the screen takes a tap.
TEST_P(CutOutFollowsTest, TheCutOutAndItsFingerStayOnTheCardThatTheLessonPointsAt) {
  constexpr int kFramesWatched = 150;
  constexpr int kFramesToPoint = 5 * 60;
  constexpr float kNear = 2;
  StartAt(game, 1);
  Play(fmt::format("upgrades-before-levels\nresize {}\nplay-to 8", GetParam().size));
  while (G::tutorialService->ActiveTutorial != "map_chest") Play("play-for 0.3");
  TapTheWayFromTheLessonBefore(game, kLesson);
  Play("until Dialog");
  for (int frame = 0; frame < GetParam().framesToRead; ++frame) game.Step();
  Play("tap Dialog");
  // From her line's end until the finger shows, the lesson holds the screen: Play, tapped meanwhile, once began the
  // level, with the hole and the finger over its intro.
  std::vector<int> playTappable;
  const auto lookAtPlay = [&](int frame) {
    if (OnScreen::TouchPoint(OnScreen::Find("UpgradeScreen/playButton"))) playTappable.push_back(frame);
  };
  // Nor does it darken the screen before the card is cut out of the dark: a quick player once saw the whole screen
  // dark, nothing lit, for two seconds while the list scrolled on and back to the card.
  std::vector<int> darkWithNothingLit;
  int framesToTheCutOut = 0;
  for (; !Overlay() || Overlay()->Highlights().empty(); ++framesToTheCutOut) {
    ASSERT_LT(framesToTheCutOut, kFramesToPoint) << "the lesson never pointed at the card";
    lookAtPlay(framesToTheCutOut);
    if (Darkens(Overlay())) darkWithNothingLit.push_back(framesToTheCutOut);
    game.Step();
  }
  std::vector<std::string> off;
  bool pointed = false;
  for (int frame = 0; frame < kFramesWatched; ++frame) {
    if (frame == 1 && GetParam().resizedTo) Play(fmt::format("resize {}", GetParam().resizedTo));
    if (!pointed) lookAtPlay(framesToTheCutOut + frame);
    game.Step();
    const Ref<TutorialHighlightUI> overlay = Overlay();
    const Ref<SceneObject> card = Card();
    ASSERT_TRUE(overlay && card) << "frame " << frame;
    const Rect cutOut = ScreenSpace::RectOf(overlay->Highlights().front()), at = ScreenSpace::RectOf(card);
    const Ref<SceneObject> list = OnScreen::Find("PreLevelWindowAdapter/List/Viewport");
    ASSERT_TRUE(list) << "frame " << frame;
    const Rect view = ScreenSpace::RectOf(list);
    if (glm::any(glm::lessThan(at.min, view.min - kNear)) || glm::any(glm::greaterThan(at.max, view.max + kNear)))
      off.push_back(
          fmt::format("frame {}: the card at {:.0f},{:.0f}-{:.0f},{:.0f}, out of the list's view at "
                      "{:.0f},{:.0f}-{:.0f},{:.0f}",
                      frame, at.min.x, at.min.y, at.max.x, at.max.y, view.min.x, view.min.y, view.max.x, view.max.y));
    if (glm::any(glm::greaterThan(glm::abs(cutOut.Center() - at.Center()), Vec2(kNear))) ||
        cutOut.Width() < at.Width() || cutOut.Height() < at.Height())
      off.push_back(fmt::format(
          "frame {}: the cut-out at {:.0f},{:.0f}-{:.0f},{:.0f}, the card at {:.0f},{:.0f}-{:.0f},{:.0f}", frame,
          cutOut.min.x, cutOut.min.y, cutOut.max.x, cutOut.max.y, at.min.x, at.min.y, at.max.x, at.max.y));
    const Ref<SceneObject> finger = overlay->Finger();
    if (!finger || !finger->ActiveInHierarchy()) continue;
    pointed = true;
    const Vec2 tip = ScreenSpace::ToScreen(finger, finger->Position());
    if (!at.Contains(tip))
      off.push_back(fmt::format("frame {}: the finger at {:.0f},{:.0f}, the card at {:.0f},{:.0f}-{:.0f},{:.0f}", frame,
                                tip.x, tip.y, at.min.x, at.min.y, at.max.x, at.max.y));
  }
  EXPECT_TRUE(pointed) << "the finger never showed";
  EXPECT_TRUE(darkWithNothingLit.empty())
      << fmt::format("the screen was dark with nothing lit in {} frames after her line, from frame {}",
                     darkWithNothingLit.size(), darkWithNothingLit.empty() ? 0 : darkWithNothingLit[0]);
  EXPECT_TRUE(playTappable.empty()) << fmt::format("Play could be tapped in {} frames after her line, from frame {}",
                                                   playTappable.size(), playTappable.empty() ? 0 : playTappable[0]);
  EXPECT_TRUE(off.empty()) << fmt::format("the cut-out or the finger stand off the card {} times in {} frames:\n{}",
                                          off.size(), kFramesWatched, fmt::join(off | std::views::take(6), "\n"));
}

// A quick player taps her line away before the list has scrolled on, a reader once it has; and the screen may change
// its size under the lesson, to another shape, or to another size of the same shape, which the cut-out follows as the
// canvas scales.
INSTANTIATE_TEST_SUITE_P(Ways, CutOutFollowsTest,
                         testing::Values(Way{"1218x562", 18}, Way{"2436x1125", 18}, Way{"1218x562", 132},
                                         Way{"2436x1125", 132}, Way{"1218x562", 132, "1024x768"},
                                         Way{"2436x1125", 132, "1218x562"}),
                         NameOf);

}  // namespace
