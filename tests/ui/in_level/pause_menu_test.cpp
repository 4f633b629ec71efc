#include "presentation/hud/hud_presentation_factory.h"
#include "presentation/hud/pause_menu_button.h"
#include "simulation/level/level_data_storage.h"
#include "support/level_test.h"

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

}  // namespace
