// Her place beside a picture that its own animator turns round and round, as the lottery wheel's badge while a spin is
// free, where the home's teaser has her stand as the lobby comes back from level 29: what she keeps clear of reads the
// wheel where it reaches over its whole turn, so that neither a search for her place nor the place that she keeps hangs
// on the wheel's angle at that moment, and the turn is walked once, not in every frame that reads it.
#include <gtest/gtest.h>

#include "app/g.h"
#include "drive/start_at.h"
#include "engine/graphics/screen.h"
#include "engine/motion/animator.h"
#include "engine/scene/scene.h"
#include "engine/ui/screen_space.h"
#include "events/lottery_wheel/lottery_wheel_badge.h"
#include "framework/copy/copy_manager.h"
#include "framework/zoq.h"
#include "presentation/dialog/dialog_ui.h"
#include "simulation/tutorials/tutorial_service.h"
#include "support/game_test.h"
#include "ui/alerts/fade_screen.h"
#include "ui/hub/reach_over_loops.h"
#include "ui/lobby/lobby_ui.h"

namespace {

constexpr const char* kTeaser = "home_decor_teaser";
// The state in which the wheel turns, once round in three seconds.
constexpr const char* kTurning = "Ready";

std::string Where(const std::optional<Rect>& rect) {
  return rect ? fmt::format("{:.1f},{:.1f} {:.1f} x {:.1f}", rect->min.x, rect->min.y, rect->Width(), rect->Height())
              : "nowhere";
}

// Within a tenth of a pixel: the turn is walked at the moments of a frame, two degrees apart, and its widest angle
// may fall between two of them.
bool Holds(const Rect& outer, const Rect& inner) {
  constexpr float kRounding = 0.1f;
  return glm::all(glm::lessThanEqual(outer.min, inner.min + kRounding)) &&
         glm::all(glm::greaterThanEqual(outer.max, inner.max - kRounding));
}

bool Same(const std::optional<Rect>& a, const std::optional<Rect>& b) {
  constexpr float kRounding = 0.01f;
  if (!a || !b) return a.has_value() == b.has_value();
  return glm::all(glm::lessThanEqual(glm::abs(a->min - b->min), Vec2(kRounding))) &&
         glm::all(glm::lessThanEqual(glm::abs(a->max - b->max), Vec2(kRounding)));
}

class LessonByATurningPictureTest : public GameTest {
 protected:
  // Back from level 29 as on the road, the teaser's line in sight with the cover gone.
  void ComeBackFromLevel29(int width, int height, LangSupport language) {
    StartAt(game, 29, {.asOnTheRoad = true});
    Zoq::Copy()->ChangeLanguage(language);
    Screen::Resize(width, height);
    Play("play-to 30");
    const auto covered = [] {
      return std::ranges::any_of(Scene::FindAll<FadeScreen>(),
                                 [](const Ref<FadeScreen>& cover) { return cover->Owner()->ActiveInHierarchy(); });
    };
    for (int frame = 0; frame < 600 && (G::tutorialService->ActiveTutorial != kTeaser || covered()); ++frame)
      game.Step();
    ASSERT_EQ(G::tutorialService->ActiveTutorial, kTeaser) << "the teaser no longer comes back from level 29";
    ASSERT_FALSE(covered());
    ASSERT_FALSE(Scene::FindAll<LotteryWheelBadge>().empty());
    icon = Scene::FindAll<LotteryWheelBadge>().front()->Owner()->FindDescendant("Icon");
    ASSERT_TRUE(icon && icon->ActiveInHierarchy()) << "the wheel's badge is not in sight";
    wheel = icon->GetComponent<Animator>();
    ASSERT_TRUE(wheel->IsInState(kTurning)) << "the wheel does not turn: a spin is not free";
  }

  // Poses the wheel that far round its turn, as the frame of that moment draws it.
  void TurnTheWheelTo(float degrees) {
    wheel->Play(kTurning, degrees / 360);
    wheel->Advance(0);
  }

  // The lobby's control that the wheel's badge is read as.
  std::optional<Rect> WheelsControl() const {
    const Vec2 middle = ScreenSpace::RectOf(icon->Parent()).Center();
    std::optional<Rect> wheels;
    for (const Rect& control : G::lobbyUI->ControlsInSight()) {
      if (control.Contains(middle) && (!wheels || control.Width() < wheels->Width())) wheels = control;
    }
    return wheels;
  }

  Ref<SceneObject> icon;
  Ref<Animator> wheel;
};

// The wheel stands left of her under the teaser at 1218 x 562, and her figure found at its full size flush against
// it at one angle touched it at the next: read as each frame drew it, the wheel's box swelled from 75 to 106 pixels and
// back twice a turn, and where she stood hung on the angle at which her place was last sought.
TEST_F(LessonByATurningPictureTest, HerPlaceBesideTheWheelHangsOnNoAngleOfItsTurn) {
  constexpr float kAngles[] = {0, 5, 22.5f, 45, 60, 90, 120, 135, 170, 180, 225, 270, 300, 315, 350};
  const struct Look {
    const char* name;
    int width, height;
    LangSupport language;
  } looks[] = {{"1218x562 en", 1218, 562, LangSupport::EN}, {"2436x1125 ja", 2436, 1125, LangSupport::JA}};
  for (const Look& look : looks) {
    SCOPED_TRACE(look.name);
    ComeBackFromLevel29(look.width, look.height, look.language);
    if (HasFatalFailure()) return;
    const Ref<DialogUI> dialog = Scene::FindAll<DialogUI>().front();
    const uint64_t walks = ReachOverLoops::WalksMade();
    std::optional<Rect> first;
    std::vector<LessonStaging::Afresh> firstPlaced;
    for (const float angle : kAngles) {
      SCOPED_TRACE(fmt::format("the wheel {} degrees round", angle));
      TurnTheWheelTo(angle);
      const std::optional<Rect> control = WheelsControl();
      ASSERT_TRUE(control) << "the wheel's badge is not among the controls in sight";
      EXPECT_TRUE(Holds(*control, ScreenSpace::RectOf(icon)))
          << "the wheel, drawn at " << Where(ScreenSpace::RectOf(icon)) << ", reaches out of its control at "
          << Where(control);
      const std::vector<LessonStaging::Afresh> placed = dialog->StagedAfresh();
      if (!first) {
        first = control;
        firstPlaced = placed;
        continue;
      }
      EXPECT_TRUE(Same(control, first)) << "the wheel read at " << Where(control) << " where at no angle at "
                                        << Where(first);
      ASSERT_EQ(placed.size(), firstPlaced.size());
      for (size_t slot = 0; slot < placed.size(); ++slot) {
        EXPECT_TRUE(Same(placed[slot].speaker, firstPlaced[slot].speaker))
            << "she stands at " << Where(placed[slot].speaker) << " where at no angle at "
            << Where(firstPlaced[slot].speaker);
        EXPECT_TRUE(Same(placed[slot].words, firstPlaced[slot].words))
            << "her words stand at " << Where(placed[slot].words) << " where at no angle at "
            << Where(firstPlaced[slot].words);
      }
    }
    // As the wheel turns on, her staging keeps what the turn reaches: it walked the turn before her line showed.
    for (int frame = 0; frame < 200; ++frame) game.Step();
    EXPECT_EQ(ReachOverLoops::WalksMade(), walks) << "the wheel's turn was walked again while it only turned";
  }
  Screen::Resize(Screen::kDefaultWidth, Screen::kDefaultHeight);
}

// Once the wheel stops turning it is read as it is drawn, and turning again as it reached before; a wheel drawn larger
// is walked round again and reads as large as it then reaches.
TEST_F(LessonByATurningPictureTest, TheWheelsTurnIsWalkedAgainOnlyAsItsStateOrSizeChanges) {
  ComeBackFromLevel29(1218, 562, LangSupport::EN);
  if (HasFatalFailure()) return;
  const std::optional<Rect> turning = WheelsControl();
  ASSERT_TRUE(turning);
  const uint64_t walks = ReachOverLoops::WalksMade();

  // The wheel's animator has no way back to standing still of its own: played there, with no spin free.
  wheel->SetBool("WheelReady", false);
  wheel->Play("Idle");
  for (int frame = 0; frame < 30; ++frame) game.Step();
  ASSERT_FALSE(wheel->IsInState(kTurning));
  const std::optional<Rect> still = WheelsControl();
  ASSERT_TRUE(still);
  EXPECT_LT(still->Height(), turning->Height() - 5) << "a wheel that stands still read where its turn reached";
  EXPECT_TRUE(Holds(*still, ScreenSpace::RectOf(icon)));

  wheel->SetBool("WheelReady", true);
  for (int frame = 0; frame < 40; ++frame) game.Step();
  ASSERT_TRUE(wheel->IsInState(kTurning));
  EXPECT_TRUE(Same(WheelsControl(), turning))
      << "turning again, it read at " << Where(WheelsControl()) << " where it reached " << Where(turning);
  EXPECT_EQ(ReachOverLoops::WalksMade(), walks) << "the same turn of the same wheel was walked again";

  // Drawn larger, its corners reach further as it turns.
  const Ref<SceneObject> frame = icon->Parent();
  frame->SetSize(frame->Size() * 1.2f);
  game.Step();
  ASSERT_GT(icon->Size().x, 170);
  const std::optional<Rect> larger = WheelsControl();
  EXPECT_EQ(ReachOverLoops::WalksMade(), walks + 1) << "a wheel of another size was not walked round again";
  TurnTheWheelTo(45);
  ASSERT_TRUE(larger);
  EXPECT_TRUE(Holds(*larger, ScreenSpace::RectOf(icon)))
      << "the larger wheel, drawn at " << Where(ScreenSpace::RectOf(icon)) << " halfway to a quarter turn, reaches out "
      << "of its control at " << Where(larger);
}

}  // namespace
