/*
 * Drives the booted game's popup queue and screen changes with scripted taps and waits, then
 * checks what can be seen. Play runs its newline-separated steps in order, StepUntil advances the
 * game until a condition holds, and Sees looks an object up by name. The tests act on the shared
 * G::ui, so the fixture boots the game before each one.
 */
#include "ui/hub/ui_manager.h"

#include "framework/time_manager.h"
#include "support/game_test.h"

namespace {

class UIManagerTest : public GameTest {
 protected:
  void SetUp() override { Boot(); }
};

TEST_F(UIManagerTest, RetryingKeepsAskingWhileOfflineAndKeepsTheClockOnceOnline) {
  Play("network off");
  G::ui->QueuePopup(PopupState::NoInternet);
  Play("tap retryButton");
  ASSERT_TRUE(StepUntil([] { return G::ui->lastPopupState == PopupState::Loading; }));
  // Waiting for retryButton to return proves that the offline attempt ended back at the same popup
  // before the network comes on.
  Play("until retryButton\nnetwork on\ntap retryButton");
  ASSERT_TRUE(StepUntil([] { return G::ui->queueEmpty; }));
  Play("until-gone popupOverlay");
  EXPECT_NEAR(G::time->NowUnixTimeStamp(), WallClock::Now().UnixSeconds(), 5);
}

TEST_F(UIManagerTest, AStackedPopupUncoversTheOneBeneath) {
  int confirmed = 0;
  G::ui->QueuePopup(PopupState::Transitioning);
  G::ui->QueuePopup(PopupState::NoInternet);
  StepSeconds(1);
  // General goes over NoInternet, which is already up, so retryButton must stay visible
  // underneath.
  G::ui->QueuePopupFirst(PopupState::General, true, {std::function<void()>([&] { ++confirmed; })});
  Play("until okButton\nwait 1");
  EXPECT_TRUE(Sees("retryButton"));
  Play("tap okButton\nwait 0.5\ntap FrameworkNoInternet/closeButton\nuntil-gone popupOverlay");
  EXPECT_EQ(confirmed, 1);
  EXPECT_FALSE(Sees("retryButton"));
}

// A notice queued behind another popup waits its turn, and then shows in the lobby with its button.
TEST_F(UIManagerTest, AQueuedNoticeShowsOnceThePopupBeforeItCloses) {
  G::ui->QueuePopup(PopupState::NoInternet);
  G::ui->QueuePopup(PopupState::General);
  Play("until retryButton\nwait 1");
  EXPECT_FALSE(Sees("FrameworkNotice"));
  Play("tap FrameworkNoInternet/closeButton\nuntil FrameworkNotice/okButton\nwait 1\ntap FrameworkNotice/okButton");
  ASSERT_TRUE(StepUntil([] { return G::ui->queueEmpty; }));
  Play("until-gone popupOverlay");
  EXPECT_FALSE(Sees("FrameworkNotice"));
}

TEST_F(UIManagerTest, OneScreenShowsHoweverFastTheChangesCome) {
  for (const auto state : {ScreenState::MainMenu, ScreenState::LevelMenu, ScreenState::Gameplay})
    G::ui->ChangeState(state);
  StepSeconds(1);
  // The three changes arrive with no frame between them, so only the last, Gameplay, may remain.
  EXPECT_FALSE(Sees("FrameworkMainMenu"));
  Play("tap FrameworkLevelMenu/button\nuntil FrameworkMainMenu\nuntil-gone FrameworkLevelMenu");
}

}  // namespace
