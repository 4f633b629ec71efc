// The event spa as a player first meets it: found in the schedule, its content loaded, joined, its map entered and its
// first level won.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "app/g.h"
#include "commerce/currency/currency_display_view.h"
#include "commerce/currency/player_currency.h"
#include "data/config/game_config.h"
#include "data/config/side_mode_config.h"
#include "data/save/user_data.h"
#include "drive/on_screen.h"
#include "engine/graphics/screen.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "events/time_limited_spa/time_limited_spa_badge.h"
#include "events/time_limited_spa/time_limited_spa_manager.h"
#include "events/time_limited_spa/time_limited_spa_test.h"
#include "events/time_limited_spa/tls_saga_map_chest_view.h"
#include "events/time_limited_spa/tls_saga_map_scroller.h"
#include "events/time_limited_spa/tls_saga_map_window.h"
#include "framework/util/time_texts.h"
#include "meta/collection_book/collection_book_regular_view.h"
#include "meta/saga/saga_map_level_view.h"
#include "meta/saga/saga_map_location_view.h"
#include "ui/hub/ui_root.h"
#include "ui/lobby/lobby_state.h"
#include "ui/lobby/lobby_ui.h"
#include "ui/widgets/reward_tooltip_view.h"

namespace {

using TlsMainRoad = TimeLimitedSpaTest;

// The event opens to a player whose next level is the 80th, and not a level sooner.
constexpr int kUnlockLevel = 80;

TEST_F(TlsMainRoad, AtTheUnlockLevelTheScheduledEventIsJoinedWithItsTwentyLevels) {
  StartAt(kUnlockLevel - 1);
  EXPECT_FALSE(Saved().isActive);
  StartAt(kUnlockLevel);
  EXPECT_EQ(G::gameConfig->timeLimitedSpaConfig.unlockLevel, kUnlockLevel);
  const TimeLimitedSpaManager& eventSpa = *G::timeLimitedSpaManager;
  EXPECT_TRUE(eventSpa.timeLimitedSpaExists);
  EXPECT_TRUE(Saved().isActive);
  EXPECT_EQ(Saved().currentLevel, 1);
  EXPECT_EQ(eventSpa.totalLevel, 20);
  EXPECT_THAT(eventSpa.tlsLevelMilestones, testing::ElementsAre(5, 10, 15, 20));
  EXPECT_EQ(Saved().levelAttempts.size(), 20u);
}

// The first visit presents the map, reveals the first five levels and leads the player into the first.
TEST_F(TlsMainRoad, TheFirstVisitsLessonRevealsTheFirstFiveLevelsAndLeadsIntoTheFirst) {
  StartAt(kUnlockLevel);
  Saved().hasShownTeaserHUDAnimation = true;
  G::lobbyUI->timeLimitedSpaBadge->Setup();
  Play("wait 1\ntap timeLimitedSpaBadgeButton\nuntil Dialog\nwait 1");
  Sized("tls_lesson_intro");
  EXPECT_FALSE(Sees("tlsSagaMapWindow/Level1"));
  Play("tap Dialog\nuntil tlsSagaMapWindow/Level5\nwait 2");
  EXPECT_FALSE(Sees("tlsSagaMapWindow/Level6"));
  Play("tap tlsSagaMapWindow/Level1\nuntil TimeLimitedSpaPreLevelPopup/btnPlay\nuntil Dialog\nwait 1");
  Picture("tls_lesson_phase");
  EXPECT_FALSE(Saved().hasShownFTUEIntro);
  Play("tap Dialog\nuntil-gone Dialog\nwait 1");
  EXPECT_TRUE(Saved().hasShownFTUEIntro);
  Play("tap TimeLimitedSpaPreLevelPopup/btnPlay\nuntil LevelIntro");
}

// Once the first visit's lessons are over, the event's lobby has its way back, Play, its end time and its coins, and
// each works: a tap anywhere in the lesson's frame round the first level opens it, Play opens the level to play, and
// the way back leads to the saga.
TEST_F(TlsMainRoad, AfterTheFirstVisitsLessonsTheLobbyHasItsWayBackPlayItsEndTimeAndItsCoins) {
  StartAt(kUnlockLevel);
  Saved().hasShownTeaserHUDAnimation = true;
  G::lobbyUI->timeLimitedSpaBadge->Setup();
  Play("wait 1\ntap timeLimitedSpaBadgeButton\nuntil Dialog\nwait 1\ntap Dialog\nuntil TutorialHighlight\nwait 2");
  const auto frame = OnScreen::RectOf(OnScreen::Find("tlsSagaMapWindow/Level1"));
  ASSERT_TRUE(frame);
  game.Tap(frame->Center() + (frame->max - frame->Center()) * 0.85f);
  Play(
      "until TimeLimitedSpaPreLevelPopup/btnClose\nuntil Dialog\nwait 1\ntap Dialog\nuntil-gone Dialog\nwait 1\n"
      "tap TimeLimitedSpaPreLevelPopup/btnClose\nuntil-gone TimeLimitedSpaPreLevelPopup\nwait 2");
  EXPECT_TRUE(Saved().hasShownFTUEIntro);
  Sized("tls_lobby_after_the_lessons");
  for (const char* part : {"eventSpaBackButton", "playButton", "timeLimitedSpaTimerRoot"})
    EXPECT_TRUE(Sees(part)) << part;
  Play(fmt::format("expect timeLimitedSpaTimerRoot \"{}\"\nexpect currencyVisualSetter/LobbyCounter \"0\"",
                   ToPrettySimpleTime(G::timeLimitedSpaManager->GetTimeRemaining())));

  Play(
      "tap playButton\nuntil TimeLimitedSpaPreLevelPopup/btnClose\nwait 1\nexpect TimeLimitedSpaPreLevelPopup \"Level "
      "1\"\n"
      "tap TimeLimitedSpaPreLevelPopup/btnClose\nuntil-gone TimeLimitedSpaPreLevelPopup\nwait 1");
  Play("tap eventSpaBackButton\nuntil-gone tlsSagaMapWindow/Pins\nuntil playButton\nwait 2");
  EXPECT_EQ(G::lobbyUI->currState, LobbyState::Normal);
  EXPECT_TRUE(Sees("timeLimitedSpaBadgeButton"));
}

// A window that opens over the map while the first visit's lesson reveals the levels still closes: the lesson waits
// for it to go before it has the player tap the first level, which the window would hide.
TEST_F(TlsMainRoad, TheFirstVisitsLessonWaitsForAWindowOverTheMapToCloseBeforeItAsksForTheFirstLevel) {
  StartAt(kUnlockLevel);
  Saved().hasShownTeaserHUDAnimation = true;
  G::lobbyUI->timeLimitedSpaBadge->Setup();
  Play("wait 1\ntap timeLimitedSpaBadgeButton\nuntil Dialog\nwait 1\ntap Dialog");
  G::uiRoot->ShowCollectionBookRegularDetailPopup(CollectionBookRegularViewMode::Manager, "1", false);
  Play("until CustomerDetailPopup\nwait 6\ntap CustomerDetailPopup/closeButton\nuntil-gone CustomerDetailPopup");
  Play(
      "tap tlsSagaMapWindow/Level1\nuntil TimeLimitedSpaPreLevelPopup/btnPlay\nuntil Dialog\ntap Dialog\nuntil-gone "
      "Dialog");
  EXPECT_TRUE(Saved().hasShownFTUEIntro);
}

TEST_F(TlsMainRoad, TheBadgeLeadsIntoTheEventMapWhoseFirstLevelOpensItsPreLevelWindow) {
  StartAt(kUnlockedLevel);
  EnterEvent();
  Picture("tls_map");
  Play("tap tlsSagaMapWindow/Level1\nuntil TimeLimitedSpaPreLevelPopup/btnPlay\nwait 1");
  Picture("tls_pre_level");
}

}  // namespace

namespace {

using TlsMainRoad = TimeLimitedSpaTest;

TEST_F(TlsMainRoad, WinningTheFirstLevelMovesOnAndItsResultLeadsToTheNextLevelsWindow) {
  StartAt(kUnlockedLevel);
  EnterEvent();
  Play("tap tlsSagaMapWindow/Level1");
  WinCurrentLevel();
  Picture("tls_victory");
  EXPECT_EQ(Saved().currentLevel, 2);
  EXPECT_GT(G::userData->Currencies.CoinsTLS, 0);
  Play("tap \"Continue\"\nuntil TimeLimitedSpaPreLevelPopup/btnPlay\nwait 1");
  Picture("tls_pre_level_2");
}

}  // namespace

namespace {

using TlsMainRoad = TimeLimitedSpaTest;

TEST_F(TlsMainRoad, WinningTheFifthLevelMakesTheFirstChestClaimableAndItsClaimRevealsTheNextBlockAndTheOffer) {
  StartAt(kUnlockedLevel);
  EnterEvent();
  WinTheFirstBlock();
  EXPECT_EQ(Saved().currentLevel, 6);
  EXPECT_TRUE(G::timeLimitedSpaManager->IsCurrentChestClaimable());
  Picture("tls_map_chest_claimable");
  const int64_t gems = Gems();
  // A second tap while the claim's first moments run is ignored: it ran a second claim, whose window showed rewards
  // it did not pay.
  const Vec2 chest = OnScreen::RectOf(OnScreen::Find("tlsSagaMapWindow/Chest1"))->Center();
  game.Tap(chest);
  for (int tap = 0; tap < 4; ++tap) {
    game.Wait(0.12f);
    game.Tap(chest);
  }
  Play("until MapChestClaim\nwait 2");
  Picture("tls_chest_claim");
  EXPECT_EQ(Saved().chestClaimedId, 1);
  EXPECT_EQ(Gems(), gems + 15);
  // The next block's first level is where the event's offer opens.
  Play("tap MapChestClaim/claimButton\nuntil tlsSagaMapWindow/Level10\nuntil SpecialOffer_TLS_1/closeButton\nwait 2");
  Picture("tls_offer");
  EXPECT_TRUE(G::timeLimitedSpaManager->IsTlsOfferActive());
  Play("tap SpecialOffer_TLS_1/closeButton\nuntil TimeLimitedSpaPreLevelPopup/btnPlay\nwait 3");
  EXPECT_FALSE(Sees("MapChestClaim"));
  EXPECT_EQ(Saved().chestClaimedId, 1);
  EXPECT_EQ(Gems(), gems + 15);
}

// A chest's preview tells how much of each reward it holds, a single one too, so that a lone manager card or booster
// does not read as an unknown amount.
TEST_F(TlsMainRoad, AChestsPreviewShowsEveryAmountASingleOneToo) {
  StartAt(kUnlockLevel);
  EnterEvent();
  int singles = 0;
  for (const auto& chest : G::tlsSagaMapWindow->mapScroller->locationView->TLSChestViews) {
    ASSERT_TRUE(chest->tooltipView);
    ASSERT_FALSE(chest->chestRewards.empty());
    const auto& items = chest->chestRewards.front().Items;
    const auto icons = chest->tooltipView->Owner()->GetComponentsInChildren<CurrencyDisplayView>(true);
    for (const auto& icon : icons) {
      if (!icon->Owner()->ActiveSelf()) continue;
      const auto item = std::ranges::find_if(items, [&](const PlayerCurrency& reward) {
        return reward.type == icon->currency.type && reward.id == icon->currency.id;
      });
      ASSERT_NE(item, items.end()) << "chest " << chest->chestId;
      if (item->count == 1) ++singles;
      EXPECT_TRUE(icon->amount->Owner()->ActiveSelf())
          << "chest " << chest->chestId << ", reward of count " << item->count;
    }
  }
  EXPECT_GT(singles, 0) << "no chest holds a single reward, so nothing here shows one";
}

}  // namespace

namespace {

class TlsMapRoom : public TimeLimitedSpaTest {
 protected:
  // At the widest and the squarest screen, whatever of the map one of the lobby's badge columns, its way back or its
  // book covers shows at most faintly, pins, chests and the land's trees and props alike, and the chest to claim shows
  // whole, clear of them all.
  void ExpectTheChestClearOfTheLobby(int chestId) {
    for (const auto& [width, height] : {std::pair{2436, 1125}, std::pair{1024, 768}}) {
      Screen::Resize(width, height);
      Play("wait 1");
      std::vector<Rect> covers;
      for (const char* panel :
           {"leftSideHorizontalPanel", "leftSideVerticalPanel", "rightSideHorizontalPanel", "rightSideVerticalPanel"}) {
        for (const auto& badge : OnScreen::Find(panel)->Children()) {
          if (const auto rect = OnScreen::RectOf(badge)) covers.push_back(*rect);
        }
      }
      // The way back with its caption, and the book.
      for (const Ref<SceneObject>& button :
           {OnScreen::Find("eventSpaBackButton")->Parent(), OnScreen::Find("BookButton")}) {
        if (const auto rect = OnScreen::RectOf(button)) covers.push_back(*rect);
      }
      ASSERT_GE(std::ssize(covers), 3) << width << "x" << height;
      const auto share = [](const Rect& thing, const Rect& cover) {
        const float across = std::min(thing.max.x, cover.max.x) - std::max(thing.min.x, cover.min.x);
        const float up = std::min(thing.max.y, cover.max.y) - std::max(thing.min.y, cover.min.y);
        return across > 0 && up > 0 ? across * up / (thing.Width() * thing.Height()) : 0.0f;
      };
      const auto check = [&](const Ref<SceneObject>& thing, const std::string& what,
                             const std::vector<Rect>& under = {}) {
        const auto rect = OnScreen::RectOf(thing);
        if (!rect) return;
        for (const Rect& cover : under.empty() ? covers : under) {
          if (share(*rect, cover) > 0.1f) {
            EXPECT_LT(GroupEffect::At(thing).alpha, 0.5f) << what << " under the lobby at " << width << "x" << height;
          }
        }
      };
      const SagaMapLocationView& map = *G::tlsSagaMapWindow->mapScroller->locationView;
      for (const auto& pin : map.LevelViews) check(pin->Owner(), fmt::format("level {}", pin->Level));
      for (const auto& chest : map.TLSChestViews) check(chest->Owner(), fmt::format("chest {}", chest->chestId));
      // The land's trees and props too, which would otherwise seem to stand on the badges; a big one may reach into
      // a badge's bounds where the badge draws nothing, so only what the badges draw counts for them.
      ASSERT_TRUE(map.scenery);
      const std::vector<Rect>& drawn = G::lobbyUI->MapCovers();
      ASSERT_GE(std::ssize(drawn), std::ssize(covers)) << width << "x" << height;
      for (const auto& thing : map.scenery->Children()) check(thing, thing->Path(), drawn);
      const auto claimable = G::tlsSagaMapWindow->GetChestView(chestId);
      ASSERT_TRUE(claimable);
      EXPECT_EQ(GroupEffect::At(claimable->Owner()).alpha, 1) << "the chest to claim at " << width << "x" << height;
      EXPECT_TRUE(SeesWhole(fmt::format("tlsSagaMapWindow/Chest{}", chestId))) << width << "x" << height;
    }
    Screen::Resize(Screen::kDefaultWidth, Screen::kDefaultHeight);
  }
};

// The event's map lies under the lobby's badge columns, its way back and its book; the first chest to claim stands
// clear of them.
TEST_F(TlsMapRoom, NothingOfTheLobbyStandsOverAPinOrAChestThatShows) {
  StartAt(kUnlockedLevel);
  EnterEvent();
  WinTheFirstBlock();
  ASSERT_TRUE(G::timeLimitedSpaManager->IsCurrentChestClaimable());
  Sized("tls_map_chest_claimable");
  ExpectTheChestClearOfTheLobby(1);
}

// The grand prize's chest stands by the way's end, under the lobby's right-hand badges unless the map runs on past
// it: back from the last level, it shows whole and can be opened.
TEST_F(TlsMapRoom, TheGrandPrizesChestShowsWholeBesideTheLastLevel) {
  StartAt(kUnlockedLevel);
  EnterEvent();
  const int last = G::timeLimitedSpaManager->totalLevel;
  Saved().currentLevel = Saved().maxReachedLevel = last;
  Saved().chestClaimedId = G::timeLimitedSpaManager->ChestCount() - 1;
  Play(
      "tap eventSpaBackButton\nwait 3\ntap timeLimitedSpaBadgeButton\nuntil tlsSagaMapWindow/Pins\nwait 4\ntap "
      "playButton");
  WinCurrentLevel();
  Play("tap \"Continue\"\nwait 10");
  CloseWeeklySales();
  Play("wait 4");
  ASSERT_TRUE(G::timeLimitedSpaManager->IsCurrentChestClaimable());
  Sized("tls_map_grand_prize_claimable");
  ExpectTheChestClearOfTheLobby(G::timeLimitedSpaManager->ChestCount());
}

}  // namespace
