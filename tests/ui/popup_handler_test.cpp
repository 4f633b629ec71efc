/*
 * Reports popups to the popup handler as opened and closed, without playing their openings, and
 * checks after each report whether the level's goal in the HUD is active and which popups count as
 * open. Both tests begin in a running level with no popup open, which SetUp waits for and asserts,
 * and each closes what it reported.
 */
#include "ui/hub/popup_handler.h"

#include "presentation/hud/hud_presentation_factory.h"
#include "support/game_test.h"
#include "ui/energy/energy_info_ui.h"
#include "ui/hub/ui_root.h"
#include "ui/results/level_reward_window.h"

namespace {

// A new player starts in the first level, whose goal stands in the HUD.
class PopupHandlerTest : public GameTest {
 protected:
  void SetUp() override {
    Boot();
    Play("until LevelIntro\nwait 2\ntap LevelIntro\nuntil-gone LevelIntro\nwait 1");
    ASSERT_FALSE(G::popupHandler->HasAnyOpenPopups());
  }
  static bool HudShown() { return G::hudPresentationFactory->levelProgress->ActiveSelf(); }
};

// The in-level buff popup leaves the HUD in sight: it must neither hide it nor keep it hidden once it is alone.
TEST_F(PopupHandlerTest, OnlyPopupsThatCoverTheLevelHideTheHud) {
  // Another window stands in under the exempt name, so the name must be set before the first
  // report.
  const Ref<UIPopup> exempt = G::uiRoot->LevelRewardWindow.GetWindow();
  exempt->Owner()->name = "InGameBuffPopup";
  const Ref<UIPopup> covering = G::uiRoot->EnergyInfoUI.GetWindow();
  ASSERT_TRUE(HudShown());

  for (const bool exemptClosesLast : {true, false}) {
    SCOPED_TRACE(exemptClosesLast ? "the exempt popup closes last" : "the covering popup closes last");
    G::popupHandler->OnPopupCommand(true, exempt);
    EXPECT_TRUE(HudShown());
    G::popupHandler->OnPopupCommand(true, covering);
    EXPECT_FALSE(HudShown());

    // With the covering popup closed first, only the exempt one is left and the HUD returns; the
    // other way round it stays hidden until the second close.
    G::popupHandler->OnPopupCommand(false, exemptClosesLast ? covering : exempt);
    EXPECT_EQ(HudShown(), exemptClosesLast);
    G::popupHandler->OnPopupCommand(false, exemptClosesLast ? exempt : covering);
    EXPECT_TRUE(HudShown());
    EXPECT_FALSE(G::popupHandler->HasAnyOpenPopups());
  }
}

TEST_F(PopupHandlerTest, APopupReportedOpenTwiceIsHeldOnceAndOneCloseReleasesIt) {
  const Ref<UIPopup> popup = G::uiRoot->EnergyInfoUI.GetWindow();
  G::popupHandler->OnPopupCommand(true, popup);
  G::popupHandler->OnPopupCommand(true, popup);
  EXPECT_EQ(G::popupHandler->OpenPopups().size(), 1u);
  // This list counts both reports, yet the single close below must leave nothing open.
  EXPECT_EQ(G::popupHandler->GetCurrentOpenPopup().size(), 2u);
  EXPECT_FALSE(G::popupHandler->HasAnyOpenPopupsExcept(popup));

  G::popupHandler->OnPopupCommand(false, popup);
  EXPECT_FALSE(G::popupHandler->HasAnyOpenPopups());
  EXPECT_TRUE(HudShown());
}

}  // namespace
