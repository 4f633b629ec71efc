#include "commerce/currency/player_currency_service.h"
#include "drive/on_screen.h"
#include "framework/copy/copy_manager.h"
#include "framework/zoq.h"
#include "presentation/hud/hud_presentation_factory.h"
#include "presentation/hud/pause_menu_button.h"
#include "simulation/level/level_data_storage.h"
#include "simulation/stations/customer_register_queue.h"
#include "support/level_test.h"
#include "ui/hub/ui_root.h"
#include "ui/near_miss/about_to_lose_window.h"

namespace {

class PauseMenuTest : public LevelTest {
 protected:
  void SetUp() override {
    LevelTest::SetUp();
    RestartAndBegin();
  }

  void PressPause() {
    G::hudPresentationFactory->pauseMenuButtonPrefab->OnClick();
    game.Wait(1);
  }
};

TEST_F(PauseMenuTest, ASecondPressResumesTheLevel) {
  PressPause();
  EXPECT_TRUE(Sees("restartButton"));
  EXPECT_TRUE(Clock().GamePaused);
  PressPause();
  EXPECT_FALSE(Sees("restartButton"));
  EXPECT_FALSE(Clock().GamePaused);
}

// The switches name the setting in the player's language and its state in the plain words "On" and "Off", the same
// in every language.
TEST_F(PauseMenuTest, TheSwitchesSayOnAndOffInEveryLanguage) {
  const struct {
    LangSupport language;
    const char *music, *musicOff, *sounds, *soundsOff;
  } cases[] = {{LangSupport::EN, "Music: On", "Music: Off", "Sounds: On", "Sounds: Off"},
               {LangSupport::FR, "Musique\u00a0: On", "Musique\u00a0: Off", "Sons\u00a0: On", "Sons\u00a0: Off"},
               {LangSupport::JA, "音楽：On", "音楽：Off", "効果音：On", "効果音：Off"}};
  for (const auto& test : cases) {
    Zoq::Copy()->ChangeLanguage(test.language, false);
    PressPause();
    Play(fmt::format("expect PauseMenu \"{}\"\ntap musicButton\nexpect PauseMenu \"{}\"\ntap musicButton", test.music,
                     test.musicOff));
    Play(fmt::format("expect PauseMenu \"{}\"\ntap soundButton\nexpect PauseMenu \"{}\"\ntap soundButton", test.sounds,
                     test.soundsOff));
    PressPause();
  }
}

TEST_F(PauseMenuTest, OnlyASagaLevelCanBeRestarted) {
  G::levelDataStorage->isEndlessLevel = true;
  PressPause();
  EXPECT_TRUE(Sees("continueButton"));
  EXPECT_FALSE(Sees("restartButton"));
}

TEST_F(PauseMenuTest, LosingTheNetworkPausesTheLevel) {
  Play("network off\nuntil continueButton");
  EXPECT_TRUE(Clock().GamePaused);
}

// The level stays on the screen while the fade to the lobby comes down over it: a pause menu opened there could
// quit once more, charge a second life and leave the lobby loading forever.
TEST_F(PauseMenuTest, ALevelBeingLeftTakesNoMoreTaps) {
  const auto lives = [] { return G::playerCurrencyService->GetCount(CurrencyType::Energy); };
  const int64_t before = lives();
  const Vec2 pause = OnScreen::RectOf(G::hudPresentationFactory->pauseMenuButtonPrefab->Owner())->Center();
  Play("tap PauseButton/button\ntap lobbyButton");
  // The warning has a page for each thing at stake, and takes the life once it has closed.
  Play("tap AboutToLose/actionButton");
  while (!game.WaitUntil([&] { return lives() < before; }, 1)) Play("tap AboutToLose/actionButton");
  game.Tap(pause);
  EXPECT_FALSE(G::hudPresentationFactory->pauseMenuButtonPrefab->IsPauseMenuOpened());
  Play("until playButton");
  EXPECT_EQ(lives(), before - 1);
}

// A player who taps through the warning as fast as it comes takes each page while the window is still opening: the
// window must still close and take the life, not wait for an opening that its closing cut short.
TEST_F(PauseMenuTest, TheQuitWarningTakenWhileItOpensStillClosesAndQuits) {
  const auto lives = [] { return G::playerCurrencyService->GetCount(CurrencyType::Energy); };
  const int64_t before = lives();
  PressPause();
  Play("tap lobbyButton");
  Ref<AboutToLoseWindow> warning;
  ASSERT_TRUE(game.WaitUntil([&] { return bool(warning = G::uiRoot->AboutToLose.IfOpen()); }, 1));
  for (int frame = 0; frame < 60 && lives() == before; ++frame) {
    if (const auto button = OnScreen::RectOf(OnScreen::Find("AboutToLose/actionButton"))) game.Tap(button->Center());
    game.Wait(1.0f / 60);
  }
  EXPECT_TRUE(game.WaitUntil([&] { return lives() < before; }, 2)) << "the warning never closed";
  EXPECT_TRUE(game.WaitUntil([&] { return !warning->Owner()->ActiveInHierarchy(); }, 2));
  Play("until playButton");
  EXPECT_EQ(lives(), before - 1);
}

// A restart loads the room again: what the old room held must not stay listed, or the next customer to reach the
// register walks the line of customers who are gone.
TEST_F(PauseMenuTest, ARestartLeavesNothingOfTheOldRoomInTheRegistersLine) {
  const size_t places = G::customerRegisterQueue->queuePositions.size();
  ASSERT_GT(places, 0);
  PressPause();
  Play("tap restartButton\nuntil LevelIntro");
  EXPECT_EQ(G::customerRegisterQueue->queuePositions.size(), places);
  for (const auto& place : G::customerRegisterQueue->queuePositions) EXPECT_TRUE(place);
}

}  // namespace
