// The mini game: switched off for every level, and, entered as the developer menu does, a stage that is played spot by
// spot to its reward, paid once.
#include "events/mini_game/mini_game_manager.h"

#include "app/g.h"
#include "app/main.h"
#include "app/scenes/scene_loader.h"
#include "commerce/currency/player_currency_service.h"
#include "data/save/user_data.h"
#include "debug/debug_handler.h"
#include "debug/debug_manager.h"
#include "drive/on_screen.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/screen_space.h"
#include "events/mini_game/mini_game_popups.h"
#include "events/mini_game/mini_game_stage_manager.h"
#include "framework/copy/copy_manager.h"
#include "framework/util/common_extensions.h"
#include "framework/util/list_extensions.h"
#include "framework/zoq.h"
#include "simulation/tutorials/tutorial_type.h"
#include "support/game_test.h"
#include "ui/hub/ui_root.h"
#include "ui/widgets/custom_button.h"

namespace {

class MiniGameTest : public GameTest {
 protected:
  void SetUp() override { Play("start-at 10\nuntil playButton"); }
  static int64_t Count(CurrencyType type) { return G::playerCurrencyService->GetCount(type); }
  // The stage's lessons are had already, so that the test plays the stage alone.
  static void LessonsHad() {
    for (TutorialType lesson :
         {TutorialType::MiniGameIntro, TutorialType::MiniGameCompleted, TutorialType::MiniGameOutro}) {
      G::userData->Tutorial.StartTutorial(lesson);
      G::userData->Tutorial.FinishTutorial(lesson);
    }
  }
  void Furnish(const std::string& choices) {
    Play("until miniGameConfirm\nwait 1");
    for (int spot = 0; spot < 4; ++spot) Play(choices + "tap miniGameConfirm\nwait 3");
  }
};

// Once every question has been asked, they come again in the common shuffle's order, which a seed repeats.
TEST_F(MiniGameTest, TheQuestionsComeAgainInTheCommonShufflesOrder) {
  constexpr uint64_t kSeed = 11;
  const auto stage = SceneObject::Create("stage")->AddComponent<MiniGameStageManager>();
  const std::vector<std::string> keys = stage->questionCopies;
  std::vector<std::string> expected = keys, listShuffled = keys;
  Random::Seed(kSeed);
  Common::Shuffle(expected);
  Random::Seed(kSeed);
  Shuffle(listShuffled);
  ASSERT_NE(expected, listShuffled) << "the seed tells the two shuffles apart";

  for (size_t i = 0; i + 1 < keys.size(); ++i) stage->GetCurrentTitleCopy();
  Random::Seed(kSeed);
  EXPECT_EQ(stage->GetCurrentTitleCopy(), Zoq::Copy()->GetCopy(keys.back()));
  for (const std::string& key : expected) EXPECT_EQ(stage->GetCurrentTitleCopy(), Zoq::Copy()->GetCopy(key));
  Destroy(stage->Owner());
}

TEST_F(MiniGameTest, NoLevelOffersItAndItsStagesAreFoundByLevel) {
  for (int level : {0, 7, 20, 40}) {
    EXPECT_FALSE(G::miniGameManager->CanShowMiniGame(level, true, true));
    EXPECT_FALSE(G::miniGameManager->CanShowMiniGame(level, false, false));
  }
  EXPECT_FALSE(G::miniGameManager->IsDownloading());
  int stage = -1;
  EXPECT_TRUE(G::miniGameManager->GetCurrentStageConfig(20, stage));
  EXPECT_EQ(stage, 1);
  EXPECT_FALSE(G::miniGameManager->GetCurrentStageConfig(8, stage));
  EXPECT_EQ(stage, 0);
}

TEST_F(MiniGameTest, AStagePlayedToItsEndPaysItsRewardOnceAndGoesBackToTheLobby) {
  const int64_t gems = Count(CurrencyType::Gems), coins = Count(CurrencyType::Coins);
  Detach(G::sceneLoader->LoadMiniGame(0));
  LessonsHad();
  Play("until miniGameConfirm\nwait 1");
  EXPECT_TRUE(Sees("\"0/4\""));
  Furnish("tap variant1\nwait 0.5\ntap variant2\nwait 0.5\n");
  Play("until MiniGameRewardWindow\nwait 2\nshot " + PicturePath("mini_game_reward.png"));
  EXPECT_EQ(Count(CurrencyType::Gems) - gems, 3);
  EXPECT_EQ(Count(CurrencyType::Coins) - coins, 500);
  EXPECT_EQ(G::userData->miniGameData.currentStage, 1);
  // The reward window stands over the finished room and takes the player's tap.
  Play("tap miniGameRewardClaim\nuntil playButton");

  Detach(G::sceneLoader->LoadMiniGame(0));
  LessonsHad();
  Furnish("tap variant0\nwait 0.5\n");
  Play("until playButton\nwait 3");
  EXPECT_EQ(Count(CurrencyType::Gems) - gems, 3) << "a stage already paid pays nothing again";
  EXPECT_EQ(G::userData->miniGameData.currentStage, 1);
}

// The lessons speak over the stage's room, where the player can read them and tap them on, as over a level.
TEST_F(MiniGameTest, AFirstStageIsPlayedWithItsLessonsInSight) {
  const auto tapThroughLessons = [this] {
    for (int line = 0; line < 20 && Sees("Dialog"); ++line) Play("tap Dialog\nwait 1");
  };
  Detach(G::sceneLoader->LoadMiniGame(0));
  Play("until Dialog\nwait 1");
  EXPECT_TRUE(Sees("\"A little game while you rest!\""));
  tapThroughLessons();
  Furnish("tap variant1\nwait 0.5\n");
  for (int wait = 0; wait < 10 && !Sees("MiniGameRewardWindow"); ++wait) {
    tapThroughLessons();
    Play("wait 1");
  }
  Play("until MiniGameRewardWindow\nwait 2\ntap miniGameRewardClaim\nwait 2");
  tapThroughLessons();
  Play("until playButton");
  EXPECT_EQ(G::userData->miniGameData.currentStage, 1);
}

// The hand is the lessons' drawn hand, placed by its fingertip: on a first stage its tip rests on the middle choice,
// and when the player has been idle a while after choosing, on the button that confirms the choice.
TEST_F(MiniGameTest, TheHandsFingertipRestsOnWhatItAsksThePlayerToTap) {
  const auto tipOn = [](const std::string& target) -> std::optional<float> {
    const auto hand = OnScreen::Find("reminderHandTapIcon");
    const auto object = OnScreen::Find(target);
    if (!hand || !object) return std::nullopt;
    const Vec2 centre = ScreenSpace::ToScreen(object, object->Position());
    const auto tip = FingertipOf(hand, centre);
    if (!tip) return std::nullopt;
    return glm::distance(*tip, centre);
  };
  Detach(G::sceneLoader->LoadMiniGame(0));
  Play("until Dialog\nwait 1");
  for (int line = 0; line < 20 && !Sees("reminderHandTapIcon"); ++line)
    Play(Sees("Dialog") ? "tap Dialog\nwait 1" : "wait 1");
  Play("until reminderHandTapIcon\nwait 1");
  const auto onChoice = tipOn("variant1");
  ASSERT_TRUE(onChoice) << "no hand near the middle choice";
  EXPECT_LT(*onChoice, 4.0f);

  Play("tap variant0\nuntil-gone reminderHandTapIcon\nwait 16\nuntil reminderHandTapIcon\nwait 1");
  const auto onConfirm = tipOn("miniGameConfirm");
  ASSERT_TRUE(onConfirm) << "no hand near the confirm button";
  EXPECT_LT(*onConfirm, 4.0f);
}

// The developer switch is the way in, as no level offers the mini game: a stage entered by it is played to its
// reward.
TEST_F(MiniGameTest, AStageEnteredByTheDeveloperSwitchIsPlayedToItsReward) {
  G::main->debugHandler->Init(G::main.Get());
  G::main->debugHandler->InitGameDebug();
  const int64_t gems = Count(CurrencyType::Gems);
  ASSERT_TRUE(Zoq::Debug()->RunButton("DEBUGMiniGameEnterStage1"));
  LessonsHad();
  Furnish("tap variant2\nwait 0.5\n");
  Play("until MiniGameRewardWindow\nwait 2\nexpect MiniGameRewardWindow \"Claim\"");
  EXPECT_EQ(Count(CurrencyType::Gems) - gems, 3);
  Play("tap miniGameRewardClaim\nuntil playButton");
}

// The stage and its window point at each other, so a quit in the middle of a stage must take them apart.
TEST_F(MiniGameTest, AQuitInAStageFreesTheStageAndItsWindow) {
  game.Quit();
  const int before = Object::InstanceCount();
  Play("start-at 10\nuntil playButton");
  G::main->debugHandler->Init(G::main.Get());
  G::main->debugHandler->InitGameDebug();
  ASSERT_TRUE(Zoq::Debug()->RunButton("DEBUGMiniGameEnterStage1"));
  LessonsHad();
  Play("until miniGameConfirm\nwait 1\ntap variant1\nwait 1");
  ASSERT_TRUE(G::miniGameManager->currentStageManager);
  game.Quit();
  EXPECT_EQ(Object::InstanceCount(), before);
}

// The reward shows the win streak's chest of the milestone at hand, opened, or before the win streak's pictures have
// come the mini game's own: each half at its own picture's shape, the lid as wide as the box and sprung open above it,
// rather than squeezed into a square over it.
TEST_F(MiniGameTest, TheRewardShowsAnOpenedChestOfTheWinStreaksMilestone) {
  const struct {
    int level;
    const char *box, *lid;
  } cases[] = {{10, "mini_game_reward_chest", "mini_game_reward_lid"},
               {140, "ui_winstreak_image_reward_2_0", "ui_winstreak_image_reward_2_1"}};
  for (const auto& [level, boxName, lidName] : cases) {
    SCOPED_TRACE(level);
    if (level != 10) {
      game.Quit();
      std::filesystem::remove_all(game.Options().dataFolder);
      Play(fmt::format("start-at {}\nuntil playButton\nwait 2", level));
    }
    G::userData->loWinStreakData.milestoneIndexCheck = 1;
    G::uiRoot->ShowMiniGameRewardPopup({{PlayerCurrencyContainer::ContainerType::None, 0, {PlayerCurrency::Gems(3)}}});
    Play("until MiniGameRewardWindow\nwait 1");
    const auto popup = G::uiRoot->miniGameRewardPopup.IfOpen();
    ASSERT_TRUE(popup);
    const Ref<Image> box = popup->imageChestBot, lid = popup->imageChestTop;
    ASSERT_TRUE(box->sprite && lid->sprite);
    EXPECT_EQ(box->sprite->name, boxName);
    EXPECT_EQ(lid->sprite->name, lidName);
    const auto boxRect = OnScreen::RectOf(box->Owner()), lidRect = OnScreen::RectOf(lid->Owner());
    ASSERT_TRUE(boxRect && lidRect);
    for (const auto& [half, rect] : {std::pair{box, *boxRect}, std::pair{lid, *lidRect}}) {
      const Vec2 picture = half->sprite->Size();
      EXPECT_NEAR(rect.Width() / rect.Height(), picture.x / picture.y, 0.05) << half->sprite->name;
    }
    EXPECT_NEAR(lidRect->Width(), boxRect->Width(), 1);
    EXPECT_GT(lidRect->min.y, boxRect->max.y - boxRect->Height() / 4) << "the lid stands above the box";
    Play("tap miniGameRewardClaim\nuntil-gone MiniGameRewardWindow");
  }
}

// While the reward's chest opens, a tap anywhere but on the claim skips the opening.
TEST_F(MiniGameTest, ATapAnywhereButTheClaimSkipsTheRewardsOpening) {
  G::uiRoot->ShowMiniGameRewardPopup(
      {{PlayerCurrencyContainer::ContainerType::None, 0, {PlayerCurrency::Gems(3), PlayerCurrency::Coins(500)}}});
  Play("until MiniGameRewardWindow\nwait 1");
  const auto popup = G::uiRoot->miniGameRewardPopup.IfOpen();
  ASSERT_TRUE(popup);
  const Ref<SceneObject> skip = popup->skipAnim->Owner();
  const auto chest = OnScreen::RectOf(popup->imageChestBot->Owner());
  const auto paper = OnScreen::RectOf(OnScreen::Find("MiniGameRewardWindow/Paper"));
  const auto claim = OnScreen::RectOf(OnScreen::Find("miniGameRewardClaim"));
  ASSERT_TRUE(chest && paper && claim);
  EXPECT_EQ(OnScreen::TapTargetAt(chest->Center()), skip) << "the chest";
  EXPECT_EQ(OnScreen::TapTargetAt(paper->min + Vec2(60, 60)), skip) << "a corner of the window";
  EXPECT_EQ(OnScreen::TapTargetAt({10, 10}), skip) << "around the window";
  EXPECT_EQ(OnScreen::TapTargetAt(claim->Center()), OnScreen::Find("miniGameRewardClaim")) << "the claim is its own";
  Play("tap miniGameRewardClaim\nuntil-gone MiniGameRewardWindow");
}

}  // namespace
