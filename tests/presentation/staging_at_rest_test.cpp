// The first lines staged ahead while a window rests are staged on a box of their own that no frame draws, and the
// staging leaves what the lessons read as it found it: the element that her words keep clear of, which the next line
// would otherwise keep clear of too, and the one copy of her box kept in reserve.
#include <gtest/gtest.h>

#include "app/g.h"
#include "data/db/db_service.h"
#include "data/save/user_data.h"
#include "drive/start_at.h"
#include "engine/scene/scene.h"
#include "presentation/dialog/dialog_ui.h"
#include "presentation/dialog/lesson_placement.h"
#include "simulation/level_events/dialog_event.h"
#include "simulation/level_events/dialog_ui_factory.h"
#include "simulation/tutorials/tutorial_actions.h"
#include "simulation/tutorials/tutorial_service.h"
#include "support/game_test.h"

namespace {

class StagingAtRestTest : public GameTest {};

// The quick shoes' lesson points at the booster's slot next, which the window before level 12 gives at once: the
// staging of its first line aims her words there, as its line will.
TEST_F(StagingAtRestTest, LeavesWhatTheLessonsReadAndDrawsNothing) {
  StartAt(game, 12);
  Play("until playButton\nwait 3\ntap playButton\nuntil Classic/playButton");
  const auto& all = G::dbService->tutorialActions;
  const auto record =
      std::ranges::find_if(all, [](const auto& r) { return r && r->tutorial == "booster_quick_shoes"; });
  ASSERT_NE(record, all.end());
  G::userData->Tutorial.ResetTutorial((*record)->type);
  ASSERT_FALSE(G::dialogUiFactory->KeepClearOf);
  Ref<DialogUI> reserve;
  for (int frame = 0; frame < 90; ++frame) {
    game.Step();
    SCOPED_TRACE(frame);
    ASSERT_FALSE(G::dialogUiFactory->KeepClearOf) << "her words would keep clear of what a staged lesson points at";
    ASSERT_TRUE(Scene::FindAll<DialogUI>().empty()) << "a box shows while the window rests";
    if (const Ref<DialogUI> now = G::dialogUiFactory->CopyInReserve(); now && !reserve) reserve = now;
    if (reserve) ASSERT_EQ(G::dialogUiFactory->CopyInReserve(), reserve) << "the copy in reserve was taken";
  }
  // And the line was staged meanwhile: its first frame takes what was found.
  const auto& steps = (*record)->events;
  const auto line = std::ranges::find_if(steps, [](const auto& step) { return bool(step.template As<DialogEvent>()); });
  const uint64_t takenBefore = LessonPlacement::Ahead::Taken();
  std::optional<Task<int>> told;
  Post([&] { told = G::tutorialService->ShowTutorial(*record, {}, line - steps.begin()); });
  game.Step();
  EXPECT_GE(LessonPlacement::Ahead::Taken() - takenBefore, 1u);
}

}  // namespace
