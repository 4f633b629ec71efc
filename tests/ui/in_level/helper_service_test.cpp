#include "ui/in_level/helper_service.h"

#include "commerce/currency/player_currency_service.h"
#include "data/save/user_data.h"
#include "framework/time_manager.h"
#include "simulation/level/game_state.h"
#include "simulation/level/level_progress.h"
#include "support/game_test.h"
#include "support/level_test.h"

namespace {

// The first level, running, with one helper of each kind as a new player holds.
class HelperServiceTest : public LevelTest {
 protected:
  void SetUp() override {
    LevelTest::SetUp();
    RestartAndBegin();
  }
  static int64_t Count(CurrencyType type) { return G::playerCurrencyService->GetCount(type); }
  static float FreezeLeft() { return G::gameState->TimeState.LevelFreezeTime; }
};

TEST_F(HelperServiceTest, EachUseCostsOneAndFreezesAddUp) {
  G::userData->Currencies.Freeze = 2;
  ASSERT_EQ(G::helperService->TryUseHelper(Helper::Freeze), HelperResult::Success);
  ASSERT_EQ(G::helperService->TryUseHelper(Helper::Freeze), HelperResult::Success);
  EXPECT_FLOAT_EQ(FreezeLeft(), 40);
  EXPECT_EQ(Count(CurrencyType::Freeze), 0);
  EXPECT_TRUE(G::userData->Stats.HasUsedHelperFreezeOnce);

  EXPECT_EQ(G::helperService->TryUseHelper(Helper::Freeze), HelperResult::NotEnough);
  EXPECT_FLOAT_EQ(FreezeLeft(), 40);
  EXPECT_EQ(Count(CurrencyType::Freeze), 0);
}

TEST_F(HelperServiceTest, UnlimitedPatienceCostsNothingButTheFreezeHasNoUnlimitedForm) {
  G::userData->Currencies.RestorePatienceHelper = 0;
  G::userData->Currencies.InfinitePatienceHelper = G::time->NowUnixTimeStamp() + 600;
  for (int use = 0; use < 3; ++use)
    EXPECT_EQ(G::helperService->TryUseHelper(Helper::RestorePatience), HelperResult::Success);
  EXPECT_EQ(Count(CurrencyType::RestorePatienceHelper), 0);

  G::userData->Currencies.Freeze = 0;
  EXPECT_EQ(G::helperService->TryUseHelper(Helper::Freeze), HelperResult::NotEnough);
}

TEST_F(HelperServiceTest, APackCostsItsGemsOrNothingAtAll) {
  struct Case {
    Helper helper;
    int64_t gems;
    HelperResult result;
    int64_t gemsAfter, helpersAfter;
  };
  for (const auto& [helper, gems, result, gemsAfter, helpersAfter] : {
           Case{Helper::RestorePatience, 100, HelperResult::Success, 0, 4},
           Case{Helper::RestorePatience, 99, HelperResult::NotEnough, 99, 1},
           Case{Helper::Freeze, 75, HelperResult::Success, 15, 4},
           Case{Helper::Freeze, 59, HelperResult::NotEnough, 59, 1},
       }) {
    G::userData->Currencies.Gems = gems;
    G::userData->Currencies.RestorePatienceHelper = G::userData->Currencies.Freeze = 1;
    EXPECT_EQ(G::helperService->TryBuyHelper(helper), result) << EnumName(helper) << " with " << gems;
    EXPECT_EQ(Count(CurrencyType::Gems), gemsAfter);
    EXPECT_EQ(Count(ToCurrency(helper)), helpersAfter);
  }
}

}  // namespace

namespace {

class LevelLessonTest : public GameTest {};

// Two lessons speak as soon as their level begins: the freeze helper's in the first timed level that has it, and the
// happiness goal's. The level's intro asks for a tap of its own, so each lesson waits for it: the player never meets
// two prompts at once, and the tap on the intro is not taken by the lesson.
TEST_F(LevelLessonTest, ALessonOfTheLevelsStartWaitsForItsIntroToBeTapped) {
  const struct {
    int level;
    TutorialType lesson;
    const char* caption;
  } lessons[] = {
      {27, TutorialType::HelperFreeze, "\"Running out of time? Freeze the clock with this helper.\""},
      {32, TutorialType::HappinessControl, "\"Today counts how happy your guests leave. Keep their hearts full!\""},
  };
  for (const auto& lesson : lessons) {
    if (game.IsRunning()) {
      game.Quit();
      std::filesystem::remove_all(game.Options().dataFolder);
    }
    Play(fmt::format("start-at {}\nuntil playButton\nwait 2", lesson.level));
    G::userData->Tutorial.ResetTutorial(lesson.lesson);
    G::userData->Stats.HasUsedHelperFreezeOnce = false;
    Play(R"(tap playButton
            until PreLevelWindowAdapter
            tap PreLevelWindowAdapter/playButton
            until LevelIntro
            wait 2)");
    EXPECT_TRUE(Sees("LevelIntro")) << lesson.level;
    EXPECT_FALSE(Sees(lesson.caption)) << lesson.level;
    Play("tap LevelIntro\nwait 2");
    EXPECT_TRUE(Sees(lesson.caption)) << lesson.level;
    Play(fmt::format("shot {}", PicturePath(fmt::format("lesson_at_level_{}.png", lesson.level))));
  }
}

// The likes lesson is asked for as its level begins, and speaks with the first like.
TEST_F(LevelLessonTest, TheLikesLessonSpeaksWithTheFirstLike) {
  Play("start-at 12\nuntil playButton\nwait 2");
  G::userData->Tutorial.ResetTutorial(TutorialType::LikesControl);
  Play(R"(tap playButton
          until PreLevelWindowAdapter
          tap PreLevelWindowAdapter/playButton
          until LevelIntro
          tap LevelIntro
          until-gone LevelIntro)");
  EXPECT_EQ(G::levelProgress->Likes, 0);
  const std::string caption = "\"Every happy moment earns a like. Collect enough of them!\"";
  // The bot serves the guests, a moment at a time, so that the lesson is seen before it taps it away.
  for (int turn = 0; turn < 600 && !Sees(caption); ++turn) Play("play-for 0.1");
  EXPECT_GT(G::levelProgress->Likes, 0);
  ASSERT_TRUE(Sees(caption));
  Play(fmt::format("shot {}", PicturePath("lesson_at_level_12.png")));
}

}  // namespace
