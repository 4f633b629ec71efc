// A lesson whose line tells of a window speaks over that window only: while another window stands in front of it, as
// the friends' invitation that a tap in the lobby opened, she waits until it has gone; where the window never came in
// the time that the lesson gives it, she tells nothing of it, and the lesson stays unfinished. In a week of random
// taps in French she once told of the goal before a level over the friends' invitation, the window she spoke of
// hidden under it.
#include <gtest/gtest.h>

#include "app/g.h"
#include "data/db/db_service.h"
#include "data/save/user_data.h"
#include "simulation/tutorials/tutorial_actions.h"
#include "simulation/tutorials/tutorial_service.h"
#include "simulation/tutorials/tutorial_type.h"
#include "support/game_test.h"
#include "support/lesson_words.h"
#include "ui/hub/ui_root.h"

namespace {

enum class Before { WindowInFront, AnotherWindowOverIt, NoWindow };

struct Case {
  const char* name;
  Before before;
};

class LessonOverItsWindow : public GameTest, public testing::WithParamInterface<Case> {};

TEST_P(LessonOverItsWindow, TellsOfTheWindowBeforeALevelOnlyWhileItStandsInFront) {
  const Case state = GetParam();
  Play("start-at 6\nuntil playButton\nwait 3");
  G::userData->Tutorial.ResetTutorial(TutorialType::PreLevel);
  const auto& all = G::dbService->tutorialActions;
  const auto record = std::ranges::find_if(all, [](const auto& r) { return r && r->tutorial == "prelevel_tutorial"; });
  ASSERT_NE(record, all.end());
  if (state.before != Before::NoWindow) Play("tap playButton\nuntil Classic/playButton\nwait 1");
  if (state.before == Before::AnotherWindowOverIt) {
    Detach(G::uiRoot->OpenInviteFriendsPopup());
    Play("until InviteFriendsWindow/closeBtn\nwait 1");
  }
  const Task<int> lesson = G::tutorialService->ShowTutorial(*record);
  Play("wait 3");
  switch (state.before) {
    case Before::WindowInFront:
      EXPECT_FALSE(LessonWords::LineShown().empty()) << "she tells of the window in front";
      break;
    case Before::AnotherWindowOverIt:
      EXPECT_EQ(LessonWords::LineShown(), "")
          << "she waits while the friends' invitation stands over the window she tells of";
      Play("tap InviteFriendsWindow/closeBtn\nuntil-gone InviteFriendsWindow\nwait 1");
      EXPECT_FALSE(LessonWords::LineShown().empty()) << "she tells of the window once it is in front";
      break;
    case Before::NoWindow:
      // Past the time that the lesson gives the window.
      Play("wait 15");
      EXPECT_EQ(LessonWords::LineShown(), "") << "she tells of a window that never came";
      EXPECT_TRUE(lesson.IsDone());
      EXPECT_NE(G::userData->Tutorial.Entries.at(ToInt(TutorialType::PreLevel)).StateNow,
                TutorialEntry::State::Finished);
      break;
  }
}

INSTANTIATE_TEST_SUITE_P(States, LessonOverItsWindow,
                         testing::Values(Case{"InFront", Before::WindowInFront},
                                         Case{"UnderAnother", Before::AnotherWindowOverIt},
                                         Case{"Never", Before::NoWindow}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
