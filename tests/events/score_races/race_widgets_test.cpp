// The races' small pieces that no window of theirs holds, as a player below the win streak's unlock meets them: the
// teaser badges before each race opens, the dollar dash's and the spa rush's panels before a level, and each lobby
// badge counting the points just earned. With SPA_TEST_PICTURES naming a folder each is pictured there at
// 2436 x 1125, 1920 x 1080 and 1024 x 768, in English, French and Japanese.
#include <functional>

#include "app/g.h"
#include "app/scenes/scene_loader.h"
#include "commerce/currency/player_currency_container.h"
#include "data/liveevents/live_event_manager.h"
#include "data/liveevents/live_event_types.h"
#include "drive/on_screen.h"
#include "engine/graphics/screen.h"
#include "engine/ui/screen_space.h"
#include "events/dollar_dash/dollar_dash_badge.h"
#include "events/dollar_dash/dollar_dash_manager.h"
#include "events/score_races/race_window_test.h"
#include "events/spa_rush/lo_spa_rush_badge.h"
#include "events/spa_rush/lo_spa_rush_manager.h"
#include "events/win_streak/lo_win_streak_badge.h"
#include "events/win_streak/lo_win_streak_manager.h"
#include "ui/lobby/lobby_ui.h"

namespace {

constexpr int64_t kDay = 24 * 60 * 60;

class RaceWidgetsTest : public RaceWindowTest {
 protected:
  static LobbyUI& Lobby() { return *G::lobbyUI; }
  static void ResetBadges() {
    Lobby().SetupEventBadges();
    Lobby().SortLeftBadges();
  }
  // At each size, the "+N" that GAIN sets off stays inside its own badge as it rises, clear of the badge above it in
  // the column, and of the streak's count on its disc.
  void ExpectTheAmountToRiseWithinItsBadge(const std::string& badge, const std::function<void()>& gain) {
    for (const auto& [width, height] : PictureSizes()) {
      const std::string size = fmt::format("{}x{}", width, height);
      Screen::Resize(width, height);
      Play("wait 0.5");
      gain();
      const Ref<SceneObject> frame = OnScreen::Find(badge);
      ASSERT_TRUE(frame) << badge;
      const Ref<SceneObject> amount = frame->FindDescendant("Amount");
      const Ref<SceneObject> disc = frame->FindDescendant("CountDisc");
      ASSERT_TRUE(amount) << badge;
      const Rect own = ScreenSpace::RectOf(frame);
      int shown = 0;
      for (int step = 0; step < 16; ++step) {
        Play("wait 0.1");
        const auto rect = ScreenSpace::VisibleRectOf(amount);
        if (!rect) continue;
        ++shown;
        EXPECT_TRUE(own.min.x <= rect->min.x && rect->max.x <= own.max.x && own.min.y <= rect->min.y &&
                    rect->max.y <= own.max.y)
            << badge << "'s +N leaves its badge at " << size << ", " << step << " tenths in: " << rect->min.x << ","
            << rect->min.y << " " << rect->max.x << "," << rect->max.y << " of " << own.min.x << "," << own.min.y << " "
            << own.max.x << "," << own.max.y;
        const auto discRect = disc ? ScreenSpace::VisibleRectOf(disc) : std::nullopt;
        EXPECT_FALSE(discRect && discRect->max.x > rect->min.x && rect->max.x > discRect->min.x &&
                     discRect->max.y > rect->min.y && rect->max.y > discRect->min.y)
            << badge << "'s +N covers its count at " << size << ", " << step << " tenths in";
      }
      EXPECT_GT(shown, 0) << badge << " at " << size;
      Play("wait 3");
    }
    Screen::Resize(Screen::kDefaultWidth, Screen::kDefaultHeight);
    Play("wait 0.5");
  }
  // The screen before the next level, and back to the lobby.
  void PicturePanel(const std::string& name, std::initializer_list<std::string_view> whole) {
    Play("tap playButton\nuntil Classic/playButton\nwait 2");
    Pictured(name, whole);
    Play("tap Classic/closeButton\nuntil playButton\nwait 1");
  }
};

TEST_P(RaceWidgetsTest, TheDollarDashTeaserBadgeStandsInTheLeftColumnBeforeItsUnlock) {
  StartInLobby(10);
  // The lobby is built again in the new language, as the language window has it, so that the texts it wrote once
  // are written anew.
  Detach(G::sceneLoader->ReloadLobby());
  Play("wait 1\nuntil playButton\nwait 2");
  ASSERT_TRUE(G::DollarDashManager->ShouldShowTeaserBadge());
  ResetBadges();
  Play("wait 1");
  Pictured("dollar_dash_teaser_badge", {"dollarDashBadgeTeaser"});
}

TEST_P(RaceWidgetsTest, TheWinStreakTeaserBadgeAndTheRacesBelowItsUnlock) {
  StartInLobby(58);
  ASSERT_TRUE(G::loWinStreakManager->ShouldShowTeaserBadge());
  ResetBadges();
  Play("wait 1");
  Pictured("win_streak_teaser_badge", {"loWinStreakBadgeTeaser"});

  // Without the win streak, the dollar dash has the panel before a level, and its badge counts the cash just won.
  Await(G::liveEventManager->DebugStartLiveOps(LiveOpsType::CashFrenzy, kDay, "theme1", 0));
  Await(G::DollarDashManager->CheckSchedule());
  ASSERT_TRUE(G::DollarDashManager->isEventAvailable);
  ResetBadges();
  PicturePanel("prelevel_dollar_dash_panel", {"dollarDashPanelButton"});
  G::DollarDashManager->OnLevelEnd({{PlayerCurrency::Coins(60), LevelRewardSource::TotalRewards}});
  Detach(Lobby().dollarDashBadge->TryAnimateBadge());
  Play("expect dollarDashBadge \"+60\"");
  Pictured("dollar_dash_badge_counting", {"dollarDashBadge"});

  // The spa rush comes before the dollar dash on the screen before a level.
  Await(G::liveEventManager->DebugStartLiveOps(LiveOpsType::CustomerFrenzy, kDay, "theme1", 0));
  Await(G::loSpaRushManager->CheckSchedule());
  ASSERT_TRUE(G::loSpaRushManager->IsLiveOpsAvailable());
  ResetBadges();
  Play("wait 2");
  PicturePanel("prelevel_spa_rush_panel", {"spaRushPanelButton", "spaRushPanelButton/rewardIcon"});
  G::loSpaRushManager->AddSpaRushPoints(3);
  Detach(Lobby().loSpaRushBadge->TryAnimateBadge());
  Play("expect loSpaRushBadge \"+3\"");
  Pictured("spa_rush_badge_counting", {"loSpaRushBadge"});
  Play("wait 3");
  ExpectTheAmountToRiseWithinItsBadge("loSpaRushBadge", [] {
    G::loSpaRushManager->AddSpaRushPoints(12);
    Detach(Lobby().loSpaRushBadge->TryAnimateBadge());
  });
}

TEST_P(RaceWidgetsTest, TheWinStreakBadgeCountsTheWinJustWon) {
  StartInLobby(61);
  ASSERT_TRUE(G::loWinStreakManager->IsLiveOpsAvailable());
  ResetBadges();
  Play("wait 2");
  G::loWinStreakManager->AddWinStreak();
  Detach(Lobby().loWinStreakBadge->TryAnimateBadge());
  Play("expect loWinStreakBadge \"+1\"");
  Pictured("win_streak_badge_counting", {"loWinStreakBadge"});
  Play("wait 3\nexpect loWinStreakBadge/CountDisc \"1\"");
  ExpectTheAmountToRiseWithinItsBadge("loWinStreakBadge", [] {
    G::loWinStreakManager->AddWinStreak();
    Detach(Lobby().loWinStreakBadge->TryAnimateBadge());
  });
  Play("expect loWinStreakBadge/CountDisc \"4\"");
}

INSTANTIATE_RACE_WINDOW_TEST(RaceWidgetsTest);

}  // namespace
