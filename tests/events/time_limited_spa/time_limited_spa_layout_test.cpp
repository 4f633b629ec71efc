// The event spa's windows keep what they show clear of what stands around them, in each language at the widest, the
// smallest wide and the squarest screen: a chest's rewards clear of the lobby's top row, and the won level's door to
// the home beside the level's own counters.
#include "app/g.h"
#include "app/signals/f.h"
#include "data/save/user_data.h"
#include "drive/on_screen.h"
#include "engine/graphics/screen.h"
#include "events/time_limited_spa/time_limited_spa_badge.h"
#include "events/time_limited_spa/time_limited_spa_manager.h"
#include "support/window_pictures.h"
#include "ui/lobby/lobby_ui.h"

namespace {

class TlsLayout : public WindowPicturesTest {
 protected:
  static constexpr int kUnlockedLevel = 85;
  std::vector<std::pair<int, int>> PictureSizes() const override { return {{2436, 1125}, {1218, 562}, {1024, 768}}; }

  void EnterEvent() {
    StartAt(kUnlockedLevel);
    G::timeLimitedSpaManager->DEBUGStartTLS("Thanksgiving", 7 * 86400);
    Play("wait 3");
    auto& saved = TimeLimitedSpaManager::Data();
    saved.hasShownTeaserHUDAnimation = saved.hasShownFTUEIntro = saved.hasShownFTUEDailyIncome = true;
    G::lobbyUI->timeLimitedSpaBadge->Setup();
    Play("wait 1\ntap timeLimitedSpaBadgeButton\nuntil tlsSagaMapWindow/Pins\nwait 4");
  }
};

// The map is drawn behind the lobby, so a chest's rewards that would reach under the lobby's top row hang under the
// chest: over it, on the wide screens, the daily, cards, friends and team buttons hid their amounts.
TEST_P(TlsLayout, AChestsRewardsStandClearOfTheLobbysTopRow) {
  EnterEvent();
  const char* folder = std::getenv("SPA_TEST_PICTURES");
  for (const auto& [width, height] : PictureSizes()) {
    Screen::Resize(width, height);
    Play("wait 1\ntap tlsSagaMapWindow/Chest1\nwait 1");
    const std::string where = fmt::format("{}x{}", width, height);
    const std::string bubble = "tlsSagaMapWindow/Chest1/tooltipView/Bubble";
    ASSERT_TRUE(SeesWhole(bubble)) << where;
    for (const char* button : {"DailyButton", "CardsButton", "FriendsButton", "TeamButton", "TopBar"})
      EXPECT_FALSE(Overlap(bubble, button)) << button << " at " << where;
    if (folder && *folder)
      Play(fmt::format("shot {}/tls_chest_rewards_{}_{}x{}.png", folder, EnumName(GetParam()), width, height));
    // The rewards close by themselves.
    Play("wait 5");
  }
  Screen::Resize(Screen::kDefaultWidth, Screen::kDefaultHeight);
}

TEST_P(TlsLayout, TheVictorysDoorToTheHomeLeavesTheLevelsCountersClear) {
  EnterEvent();
  G::userData->homeDecorData.unlocked = true;
  Play(
      "tap tlsSagaMapWindow/Level1\nuntil TimeLimitedSpaPreLevelPopup/btnPlay\nwait 1\ntap "
      "TimeLimitedSpaPreLevelPopup/btnPlay");
  Play("until LevelIntro\ntap LevelIntro\nuntil PauseButton\nwait 3");
  F::DebugEndGame(/*victory=*/true, /*withMoney=*/true);
  Play("until Victory\nwait 3");
  ASSERT_TRUE(Sees("TLSHomeDecorButton"));
  for (const auto& [width, height] : PictureSizes()) {
    Screen::Resize(width, height);
    Play("wait 1");
    const std::string where = fmt::format("{}x{}", width, height);
    EXPECT_TRUE(SeesWhole("TLSHomeDecorButton")) << where;
    for (const char* counter : {"customerTrackerUI", "PauseButton", "TLSCoinCounter", "Victory/Frame"})
      EXPECT_FALSE(Overlap("TLSHomeDecorButton", counter)) << counter << " at " << where;
  }
  Pictured("tls_victory_door");
}

WINDOW_PICTURES_IN_EACH_LANGUAGE(TlsLayout);

}  // namespace
