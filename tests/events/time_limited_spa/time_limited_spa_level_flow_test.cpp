// The event spa's level flow at its edges: an event that ends under an open pre-level window, a continue bought on a
// timed level, and the end's announcement with what the coins became.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "app/g.h"
#include "app/scenes/scene_loader.h"
#include "app/signals/f.h"
#include "commerce/currency/player_currency_service.h"
#include "data/config/ab_test_config.h"
#include "data/config/game_config.h"
#include "data/config/level_config.h"
#include "data/config/side_mode_config.h"
#include "data/db/db_service.h"
#include "data/db/tls_db_wrapper.h"
#include "data/save/user_data.h"
#include "drive/on_screen.h"
#include "engine/graphics/screen.h"
#include "engine/input/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "events/time_limited_spa/time_limited_spa_intro_popup.h"
#include "events/time_limited_spa/time_limited_spa_manager.h"
#include "events/time_limited_spa/time_limited_spa_out_of_time_popup.h"
#include "events/time_limited_spa/time_limited_spa_test.h"
#include "framework/time_manager.h"
#include "framework/util/number_texts.h"
#include "meta/saga/saga_map_handler.h"
#include "simulation/level/level_data_storage.h"
#include "simulation/level/win_condition.h"
#include "ui/animation/currency_tweens.h"
#include "ui/hub/ui_root.h"
#include "ui/lobby/lobby_state.h"
#include "ui/lobby/lobby_ui.h"
#include "ui/near_miss/about_to_lose_window.h"
#include "ui/near_miss/near_miss_service.h"
#include "ui/widgets/figure_portrait.h"

namespace {

class TlsLevelFlow : public TimeLimitedSpaTest {
 protected:
  void SetUp() override {
    StartAt(kUnlockedLevel);
    EnterEvent();
  }
  static int64_t Count(CurrencyType type) { return G::playerCurrencyService->GetCount(type); }
};

// Play on an event that has gone spends no booster and leads back to the saga's lobby.
TEST_F(TlsLevelFlow, PlayAfterTheEventEndedSpendsNothingAndReturnsToTheLobby) {
  Play(
      "tap tlsSagaMapWindow/Level1\nuntil TimeLimitedSpaPreLevelPopup/btnPlay\nwait 1\ntap "
      "SlotAssistantSpeed/BoosterButton\nwait 1");
  const int64_t boosters = Count(CurrencyType::BoostAssistantSpeed);
  G::timeLimitedSpaManager->timeLimitedSpaExists = false;
  Play("tap TimeLimitedSpaPreLevelPopup/btnPlay\nuntil playButton\nwait 3");
  EXPECT_EQ(Count(CurrencyType::BoostAssistantSpeed), boosters);
  EXPECT_EQ(G::lobbyUI->currState, LobbyState::Normal);
  EXPECT_FALSE(G::levelDataStorage && G::levelDataStorage->isTLSSaga);
}

// Play moves the event's map to its level before it opens the level's window; a player who leaves for the saga
// meanwhile is not shown the saga's level of the same place, nor the saga's own when coming into the event.
TEST_F(TlsLevelFlow, PlayTappedJustBeforeChangingMapsOpensNoLevelOfTheOtherMap) {
  Play("tap playButton\ntap eventSpaBackButton\nuntil-gone tlsSagaMapWindow/Pins\nuntil playButton\nwait 4");
  EXPECT_EQ(G::lobbyUI->currState, LobbyState::Normal);
  EXPECT_FALSE(G::uiRoot->PreLevelAdapterUI.IsOpen());
  EXPECT_FALSE(G::uiRoot->timeLimitedSpaPreLevelPopup.IsOpen());

  Play("tap playButton\ntap timeLimitedSpaBadgeButton\nuntil tlsSagaMapWindow/Pins\nwait 4");
  EXPECT_EQ(G::lobbyUI->currState, LobbyState::TimeLimitedSpa);
  EXPECT_FALSE(G::uiRoot->PreLevelAdapterUI.IsOpen());
}

// The saga's windows that search for a level move the map to it before they open it: a player who has left for the
// event meanwhile is shown no saga level over the event's map, where the event's pins would then stand for it.
TEST_F(TlsLevelFlow, ALevelSearchedForJustBeforeEnteringTheEventIsNotOpenedThere) {
  Play("tap eventSpaBackButton\nuntil-gone tlsSagaMapWindow/Pins\nuntil playButton\nwait 4");
  Detach(G::sagaMapHandler->FindLastLevel());
  Play("tap timeLimitedSpaBadgeButton\nuntil tlsSagaMapWindow/Pins\nwait 4");
  EXPECT_EQ(G::lobbyUI->currState, LobbyState::TimeLimitedSpa);
  EXPECT_FALSE(G::uiRoot->PreLevelAdapterUI.IsOpen());
}

// The warning before giving up an event level has the heroine sighing in the event's own block, and its page about
// the progress at stake has no second heroine of its own.
TEST_F(TlsLevelFlow, TheWarningBeforeGivingUpShowsTheHeroineOnce) {
  Play(
      "tap tlsSagaMapWindow/Level1\nuntil TimeLimitedSpaPreLevelPopup/btnPlay\nwait 1\ntap "
      "TimeLimitedSpaPreLevelPopup/btnPlay\nuntil LevelIntro\ntap LevelIntro\nuntil PauseButton\nwait 2");
  Play("tap PauseButton/button\ntap lobbyButton\nuntil AboutToLose/actionButton\nwait 2");
  Sized("give_up_warning");
  EXPECT_TRUE(Sees("AboutToLose/progressLose"));
  const auto figures = G::uiRoot->AboutToLose.GetWindow()->Owner()->GetComponentsInChildren<FigurePortrait>();
  EXPECT_EQ(std::ranges::count_if(figures, [](const auto& figure) { return figure->Owner()->ActiveInHierarchy(); }), 1);
  Play("tap AboutToLose/closeButton\nuntil-gone AboutToLose");
}

// A continue costs its configured gems once and says what it brings as the configuration has it.
TEST_F(TlsLevelFlow, AContinueCostsItsGemsOnceAndNamesTheConfiguredAmount) {
  G::gameConfig->levelConfig.outOfCustomerSegments.clear();
  Play("tap tlsSagaMapWindow/Level1");
  Play(
      "until TimeLimitedSpaPreLevelPopup/btnPlay\nwait 1\ntap TimeLimitedSpaPreLevelPopup/btnPlay\nuntil LevelIntro\n"
      "tap LevelIntro\nuntil PauseButton\nwait 3");
  G::userData->Currencies.Gems = 500;
  G::userData->Currencies.SecondChanceToken = 0;
  const auto popup = G::uiRoot->timeLimitedSpaOutOfTimePopup.GetWindow();
  Detach(popup->Setup(G::levelDataStorage->LevelInfo, 0, WinType::TimeSpent));
  Detach(popup->Show());
  Play("until TimeLimitedSpaOutOfTimePopup/btnGems\nwait 2");
  Sized("tls_out_of_time");
  // The first level has no clock: its continue brings the configured customers.
  EXPECT_TRUE(Sees("\"Customers +3\""));
  Play("tap TimeLimitedSpaOutOfTimePopup/btnGems\nuntil-gone TimeLimitedSpaOutOfTimePopup\nwait 1");
  EXPECT_EQ(Count(CurrencyType::Gems), 440);
}

// The advert's way on says what the configuration has the advert grant, in customers on a level without a clock and in
// seconds on a timed one, not the usual one customer or ten seconds.
TEST_F(TlsLevelFlow, TheAdvertsWayOnNamesTheConfiguredAmounts) {
  const auto& levels = G::dbService->GetLevelDBTLS();
  const auto timed = std::ranges::find_if(levels, [](const auto& row) {
    return std::ranges::any_of(row.winConstraints,
                               [](const WinConstraints& c) { return c.winType == WinType::TimeSpent; });
  });
  ASSERT_NE(timed, levels.end());
  const int timedLevel = static_cast<int>(timed - levels.begin()) + 1;
  for (const int level : {1, timedLevel}) {
    SCOPED_TRACE(level);
    StartAt(kUnlockedLevel);
    Saved().currentLevel = Saved().maxReachedLevel = level;
    Saved().chestClaimedId = (level - 1) / G::timeLimitedSpaManager->levelMilestoneCheckpoint;
    EnterEvent();
    Play("tap tlsSagaMapWindow/Level" + std::to_string(level));
    Play(
        "until TimeLimitedSpaPreLevelPopup/btnPlay\nwait 1\ntap TimeLimitedSpaPreLevelPopup/btnPlay\nuntil LevelIntro\n"
        "tap LevelIntro\nuntil PauseButton\nwait 3");
    G::nearMissService->outOfCustomerConfig.rvExtraCustomerCount = 2;
    G::nearMissService->outOfCustomerConfig.rvExtraTimerSec = 15;
    const auto popup = G::uiRoot->timeLimitedSpaOutOfTimePopup.GetWindow();
    Detach(popup->Setup(G::levelDataStorage->LevelInfo, 0, level == 1 ? WinType::Money : WinType::TimeSpent));
    Detach(popup->Show());
    Play("until TimeLimitedSpaOutOfTimePopup/btnClose\nwait 1");
    if (level == 1) {
      EXPECT_EQ(popup->txtRvDesc->GetText(), "Customers +2");
    } else {
      EXPECT_EQ(popup->txtRvDesc->GetText(), "+15 seconds");
      ASSERT_TRUE(popup->txtTimerAmountRootRV);
      EXPECT_EQ(popup->txtTimerAmountRootRV->GetText(), "+15s");
    }
  }
}

// On a timed level the event's continue costs the same each time, adds the configured seconds, and is offered three
// times at most; the fourth time the level is lost.
TEST_F(TlsLevelFlow, ATimedLevelContinuesForSixtyGemsAndThirtySecondsAtMostThreeTimes) {
  const auto& levels = G::dbService->GetLevelDBTLS();
  const auto timed = std::ranges::find_if(levels, [](const auto& row) {
    return std::ranges::any_of(row.winConstraints,
                               [](const WinConstraints& c) { return c.winType == WinType::TimeSpent; });
  });
  ASSERT_NE(timed, levels.end());
  const int level = static_cast<int>(timed - levels.begin()) + 1;
  Saved().currentLevel = Saved().maxReachedLevel = level;
  Saved().chestClaimedId = (level - 1) / G::timeLimitedSpaManager->levelMilestoneCheckpoint;
  G::gameConfig->levelConfig.outOfCustomerSegments.clear();
  G::userData->Currencies.Gems = 500;
  G::userData->Currencies.SecondChanceToken = 0;
  Play("tap tlsSagaMapWindow/Level" + std::to_string(level));
  Play(
      "until TimeLimitedSpaPreLevelPopup/btnPlay\nwait 1\ntap TimeLimitedSpaPreLevelPopup/btnPlay\nuntil LevelIntro\n"
      "tap LevelIntro\nuntil PauseButton\nwait 3");
  for (int bought = 1; bought <= 3; ++bought) {
    SCOPED_TRACE(bought);
    F::DebugEndGame(/*victory=*/false, /*withMoney=*/false);
    Play("until TimeLimitedSpaOutOfTimePopup/btnGems\nwait 1");
    if (bought == 1) Sized("tls_out_of_time_timed");
    Play("expect TimeLimitedSpaOutOfTimePopup/txtGemsDesc \"+30 seconds\"");
    Play("tap TimeLimitedSpaOutOfTimePopup/btnGems\nuntil-gone TimeLimitedSpaOutOfTimePopup\nwait 2");
    EXPECT_EQ(Count(CurrencyType::Gems), 500 - 60 * bought);
    EXPECT_EQ(Saved().playOnUsed, bought);
  }
  F::DebugEndGame(/*victory=*/false, /*withMoney=*/false);
  Play("wait 3");
  EXPECT_FALSE(Sees("TimeLimitedSpaOutOfTimePopup"));
  EXPECT_EQ(Count(CurrencyType::Gems), 500 - 180);
}

// Beside its own two ways on, the continue offer shows the store's offer that brings the continue with it.
TEST_F(TlsLevelFlow, TheContinueOfferShowsTheStoresOfferThatBringsTheContinue) {
  Play("tap tlsSagaMapWindow/Level1");
  Play(
      "until TimeLimitedSpaPreLevelPopup/btnPlay\nwait 1\ntap TimeLimitedSpaPreLevelPopup/btnPlay\nuntil LevelIntro\n"
      "tap LevelIntro\nuntil PauseButton\nwait 3");
  // The default configuration offers it to nobody; a player of a band that the store's offer is for.
  OutOfCustomerTenureConfig band;
  band.maxTenureInSeconds = std::numeric_limits<int32_t>::max();
  band.iapEnabled = true;
  G::nearMissService->outOfCustomerConfig.tenures = {band};
  F::DebugEndGame(/*victory=*/false, /*withMoney=*/false);
  Play("until TimeLimitedSpaOutOfTimePopup/btnClose\nwait 2");
  EXPECT_TRUE(Sees("TimeLimitedSpaOutOfTimePopup/offerContainer"));
  Play("expect TimeLimitedSpaOutOfTimePopup/txtFreeFromOffer \"Get 3 more customers with this offer!\"");
  Sized("tls_out_of_time_store");
}

TEST_F(TlsLevelFlow, TheEndsAnnouncementNamesWhatTheLeftoverCoinsBecame) {
  G::userData->Currencies.CoinsTLS = 10001;
  G::uiRoot->OpenTLSIntroPopup(TimeLimitedSpaIntroState::Ended);
  Play("until TimeLimitedSpaIntroPopup/btnConfirm\nwait 2");
  Sized("tls_end");
  const auto popup = G::uiRoot->timeLimitedSpaIntroPopup.IfOpen();
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->conversionRewards.size(), 4u);
  // The close button on the card's corner stands clear of the curtains drawn into its corners.
  const auto close = OnScreen::RectOf(OnScreen::Find("TimeLimitedSpaIntroPopup/btnClose"));
  ASSERT_TRUE(close);
  ASSERT_EQ(popup->imgCurtains.size(), 2u);
  for (const auto& curtain : popup->imgCurtains) {
    const auto drape = OnScreen::RectOf(curtain->Owner());
    ASSERT_TRUE(drape);
    EXPECT_FALSE(close->min.x < drape->max.x && drape->min.x < close->max.x && close->min.y < drape->max.y &&
                 drape->min.y < close->max.y)
        << close->min.x << "," << close->min.y << " " << close->max.x << "," << close->max.y << " / " << drape->min.x
        << "," << drape->min.y << " " << drape->max.x << "," << drape->max.y;
  }
  // Its confirmation shows what they became, and then leaves the event for the saga's lobby.
  Play("tap TimeLimitedSpaIntroPopup/btnConfirm\nuntil TimeLimitedSpaConversionClaimPopup/claimButton\nwait 3");
  Sized("tls_conversion_claim");
  EXPECT_TRUE(Sees("TimeLimitedSpaConversionClaimPopup/rewardContainer"));
  Play(
      "tap TimeLimitedSpaConversionClaimPopup/claimButton\nuntil-gone TimeLimitedSpaConversionClaimPopup\nuntil "
      "playButton\nwait 3");
  EXPECT_EQ(G::lobbyUI->currState, LobbyState::Normal);
}

}  // namespace

// A won level's event coins fly from its total into the counter in the lives' place, which shows the balance before
// the level until they land and then counts up to the new one.
TEST_F(TlsLevelFlow, AWonLevelsCoinsFlyIntoTheEventCoinCounter) {
  G::userData->Currencies.CoinsTLS = 1234;
  G::currencyTweens->ResetValues(CurrencyType::CoinsTLS);
  Play("tap tlsSagaMapWindow/Level1");
  Play(
      "until TimeLimitedSpaPreLevelPopup/btnPlay\nwait 1\ntap TimeLimitedSpaPreLevelPopup/btnPlay\nuntil LevelIntro\n"
      "tap LevelIntro\nuntil PauseButton\nwait 3");
  F::DebugEndGame(/*victory=*/true, /*withMoney=*/true);
  Play("until Victory\nwait 0.5");
  const int64_t won = Count(CurrencyType::CoinsTLS) - 1234;
  ASSERT_GT(won, 0);
  EXPECT_TRUE(Sees("TLSCoinCounter"));
  EXPECT_TRUE(Sees("\"1,234\""));
  Play("wait 1");
  Sized("tls_result_coins_flying");
  Play("wait 8");
  EXPECT_TRUE(Sees(fmt::format("\"{}\"", PrettyString(1234 + won))));
  EXPECT_FALSE(Sees("\"1,234\""));
  Sized("tls_result_coins_counted");
}

// A won level's star for the home stands beside its coins, and flies into the door to the home, which shows the
// count from before the level until the star lands: the teaser's bar before the home opens, the balance after.
TEST_F(TlsLevelFlow, AWonLevelsStarFliesIntoTheDoorToTheHomeWhichCountsItOnArrival) {
  const auto& home = G::gameConfig->homeDecorConfig;
  ASSERT_EQ(home.minStarToUnlock - home.minStarVisuallyToUnlock, 30);
  G::userData->Currencies.Stars = 35;
  Play("tap tlsSagaMapWindow/Level1");
  Play(
      "until TimeLimitedSpaPreLevelPopup/btnPlay\nwait 1\ntap TimeLimitedSpaPreLevelPopup/btnPlay\nuntil LevelIntro\n"
      "tap LevelIntro\nuntil PauseButton\nwait 3");
  F::DebugEndGame(/*victory=*/true, /*withMoney=*/true);
  Play("until Victory\nuntil Victory/TLSStar\nexpect Victory/TLSStar \"1\"");
  EXPECT_FALSE(Sees("TLSHomeDecorButton")) << "the door shows once the window has opened";
  Play("until TLSHomeDecorButton\nexpect TLSHomeDecorButton \"5/10\"\nwait 0.6");
  Picture("tls_result_star_flying");
  Play("wait 2\nexpect TLSHomeDecorButton \"6/10\"");
  EXPECT_EQ(Count(CurrencyType::Stars), 36);
  Picture("tls_result_star_counted");

  // Once the home is open, the door shows the balance.
  G::userData->homeDecorData.unlocked = true;
  Play("tap \"Continue\"");
  WinCurrentLevel();
  Play("until TLSHomeDecorButton\nexpect TLSHomeDecorButton \"36\"\nwait 2.5\nexpect TLSHomeDecorButton \"37\"");
  Sized("tls_result_star_landed");
}

// Below the star's threshold the home does not count a won level yet: neither the star nor the door shows.
TEST_F(TlsLevelFlow, AWonLevelShowsNoStarWhileTheHomeIsOutOfSight) {
  G::userData->Currencies.Stars = 0;
  Play("tap tlsSagaMapWindow/Level1");
  WinCurrentLevel();
  Play("wait 4");
  EXPECT_TRUE(Sees("Victory"));
  EXPECT_FALSE(Sees("Victory/TLSStar"));
  EXPECT_FALSE(Sees("TLSHomeDecorButton"));
}

// The best combo streak stands under the goals, as after a saga level, where the combo of its kind is on.
TEST_F(TlsLevelFlow, AWonLevelTellsItsBestComboStreak) {
  G::gameConfig->abTestConfig.useNewCombo = true;
  Play("tap tlsSagaMapWindow/Level1");
  WinCurrentLevel();
  EXPECT_TRUE(Sees("Victory/comboStreakText"));
  Sized("tls_result_combo_streak");
}

// A new player's first win: the result's strip points at the level to play next, where it pointed at the level just
// won, and the coins won show in the result's counter and then in the event lobby's, which read 0 before.
TEST_F(TlsLevelFlow, AfterTheFirstWinTheStripPointsAtTheNextLevelAndBothCountersHoldTheCoinsWon) {
  ASSERT_EQ(Count(CurrencyType::CoinsTLS), 0);
  Play("tap tlsSagaMapWindow/Level1");
  WinCurrentLevel();
  const auto pointer = OnScreen::RectOf(OnScreen::Find("Victory/arrow"));
  const auto next = OnScreen::RectOf(OnScreen::Find("Victory/progressItems#2"));
  ASSERT_TRUE(pointer && next);
  EXPECT_NEAR(pointer->Center().x, next->Center().x, 2);
  // Under the goal's line, whose icon stands over the second level.
  const auto goal = OnScreen::RectOf(OnScreen::Find("Victory/goalItems"));
  ASSERT_TRUE(goal);
  EXPECT_LE(pointer->max.y, goal->min.y) << "the pointer covers the goal";
  Sized("tls_result_pointer_on_the_next_level");

  const int64_t won = Count(CurrencyType::CoinsTLS);
  ASSERT_GT(won, 0);
  Play(fmt::format("wait 8\nexpect TLSCoinCounter \"{}\"", PrettyString(won)));
  Play(
      "tap \"Continue\"\nuntil TimeLimitedSpaPreLevelPopup/btnClose\nwait 1\ntap TimeLimitedSpaPreLevelPopup/btnClose\n"
      "until-gone TimeLimitedSpaPreLevelPopup\nwait 2");
  CloseWeeklySales();
  Play(fmt::format("expect currencyVisualSetter/LobbyCounter \"{}\"", PrettyString(won)));
  EXPECT_TRUE(Sees("timeLimitedSpaTimerRoot"));
  EXPECT_TRUE(Sees("playButton"));
  // And the way back leads to the saga's lobby.
  Play("tap eventSpaBackButton\nuntil-gone tlsSagaMapWindow/Pins\nuntil playButton\nwait 2");
  EXPECT_EQ(G::lobbyUI->currState, LobbyState::Normal);
  EXPECT_FALSE(Sees("eventSpaBackButton"));
}

namespace {

// A level, of the saga after a trip through the event's lobby or of the event itself, leaves nothing of either lobby
// to tap: the event's pins, where they stood, reach the level, and no pin, badge or button of the lobbies is shown.
class TlsLevelOverTheMaps : public TimeLimitedSpaTest {
 protected:
  void SetUp() override {
    StartAt(kUnlockedLevel);
    EnterEvent();
    for (int level = 1; level <= 5; ++level) {
      const auto pin = OnScreen::RectOf(OnScreen::Find(fmt::format("tlsSagaMapWindow/Level{}", level)));
      ASSERT_TRUE(pin) << level;
      pins.push_back(pin->Center());
    }
  }
  void ExpectNothingOfTheLobbiesTakesATap() {
    const SceneLoader& scenes = *G::sceneLoader;
    for (const Ref<SceneObject>& root : {scenes.rootTimeLimitedSpa, scenes.rootLobby}) {
      EXPECT_FALSE(root->ActiveInHierarchy()) << root->name;
    }
    EXPECT_FALSE(Sees("tlsSagaMapWindow/Level1"));
    EXPECT_FALSE(Sees("timeLimitedSpaBadgeButton"));
    EXPECT_FALSE(Sees("eventSpaBackButton"));
    for (const Vec2& pin : pins) {
      for (const PointerHit& hit : EventSystem::RaycastAll(pin)) {
        EXPECT_FALSE(hit.object->IsChildOf(scenes.rootTimeLimitedSpa)) << hit.object->name;
        EXPECT_FALSE(hit.object->IsChildOf(scenes.rootLobby)) << hit.object->name;
        EXPECT_FALSE(hit.object->IsChildOf(G::lobbyUI->Owner())) << hit.object->name;
      }
    }
  }
  std::vector<Vec2> pins;
};

TEST_F(TlsLevelOverTheMaps, TheEventsOwnLevel) {
  Play(
      "tap tlsSagaMapWindow/Level1\nuntil TimeLimitedSpaPreLevelPopup/btnPlay\nwait 1\n"
      "tap TimeLimitedSpaPreLevelPopup/btnPlay\nuntil LevelIntro\ntap LevelIntro\nuntil PauseButton\nwait 3");
  ExpectNothingOfTheLobbiesTakesATap();
}

TEST_F(TlsLevelOverTheMaps, ASagaLevelAfterLeavingTheEvent) {
  Play(
      "tap eventSpaBackButton\nuntil-gone tlsSagaMapWindow/Pins\nuntil playButton\nwait 4\ntap playButton\n"
      "until Classic/playButton\ntap Classic/playButton\nuntil LevelIntro\ntap LevelIntro\nuntil PauseButton\nwait 3");
  ExpectNothingOfTheLobbiesTakesATap();
}

}  // namespace

namespace {

using TlsPreLevelUpgrade = TimeLimitedSpaTest;

// The upgrade cards of the event spa's own stations come from its theme: the saga's pictures are not loaded there.
TEST_F(TlsPreLevelUpgrade, TheUpgradeButtonOpensTheEventSpasStationsWithTheirPictures) {
  StartAt(kUnlockedLevel);
  Saved().currentLevel = 5;
  EnterEvent();
  Play("tap tlsSagaMapWindow/Level5\nuntil TimeLimitedSpaPreLevelPopup/btnUpgrade\nwait 1");
  Play("tap TimeLimitedSpaPreLevelPopup/btnUpgrade\nwait 3\ntree");
  Sized("tls_pre_level_upgrade");
}

}  // namespace
