// Every word the player is meant to read stays readable on the smallest window the game allows: on the narrowest
// canvas, whatever a window shrinks or scales, no visible text is drawn less than 12 pixels tall. And in French or
// Japanese, none of those words is still the English of a text that has its translation.
#include "app/signals/f.h"
#include "data/db/db_service.h"
#include "data/liveevents/live_event_manager.h"
#include "data/liveevents/live_event_types.h"
#include "data/save/user_data.h"
#include "drive/on_screen.h"
#include "engine/graphics/screen.h"
#include "engine/host/window_limits.h"
#include "engine/motion/animator.h"
#include "engine/motion/tweens.h"
#include "engine/scene/scene.h"
#include "engine/ui/screen_space.h"
#include "engine/ui/text.h"
#include "events/card_collection/card_collection_service.h"
#include "events/card_collection/cards_claim_window.h"
#include "events/card_collection/collection_chest_type.h"
#include "events/daily_calendar/daily_calendar_handler.h"
#include "events/win_streak/lo_win_streak_buff_manager.h"
#include "events/win_streak/lo_win_streak_manager.h"
#include "framework/copy/copy_manager.h"
#include "framework/time_manager.h"
#include "framework/zoq.h"
#include "meta/collection_book/collection_book_hud.h"
#include "meta/collection_book/collection_book_manager.h"
#include "meta/saga/saga_map_scroller.h"
#include "meta/saga/saga_map_service.h"
#include "meta/saga/saga_map_spa_view.h"
#include "meta/saga/saga_map_window.h"
#include "offers/scheduled_offers/scheduled_offer_badge.h"
#include "support/english_left_over.h"
#include "support/game_test.h"
#include "ui/hub/popup_handler.h"
#include "ui/hub/ui_root.h"
#include "ui/lobby/auto_surfacing_popup_type.h"
#include "ui/lobby/lobby_ui.h"
#include "ui/results/level_finished_window_factory.h"

namespace {

// Whether a text is still moving: under an animator that has yet to settle or a tween that runs, as the cards of a
// chest that grow in after their window has opened. Its size is read once it rests.
bool InMotion(const Ref<SceneObject>& text) {
  for (Ref<SceneObject> at = text; at; at = at->Parent()) {
    if (Tweens::IsTweening(at)) return true;
    if (const auto animator = at->GetComponent<Animator>(); animator && animator->Enabled() && !animator->IsSettled())
      return true;
  }
  return false;
}

class ReadableTextTest : public GameTest {
 protected:
  // Besides what a test reads by name, every window that comes to rest on the narrowest screen is read once, as it
  // first rests: so a window that a road opens by the way is held to the same least height.
  void SetUp() override {
    GameTest::SetUp();
    game.onWindowRested = [this](const std::string& window) {
      if (Screen::Width() != WindowLimits::kLeastWidth) return;
      for (const auto& text : TooSmall(passOverInRestedWindows))
        smallInRestedWindows.push_back(fmt::format("{}: {}", window, text));
    };
  }
  void TearDown() override {
    game.onWindowRested = nullptr;
    EXPECT_TRUE(smallInRestedWindows.empty())
        << "in the windows come to rest:\n  " << fmt::format("{}", fmt::join(smallInRestedWindows, "\n  "));
    GameTest::TearDown();
  }
  // What on the screen is drawn too small to read, as "text (pixels) in path"; with `passOver`, but for those texts.
  static std::vector<std::string> TooSmall(const std::function<bool(const Ref<SceneObject>&)>& passOver = nullptr) {
    std::vector<std::string> found;
    for (const auto& root : Scene::Roots()) std::ranges::move(TextsTooSmall(root, passOver), std::back_inserter(found));
    return found;
  }
  void Check(const std::string& where) {
    const auto small = TooSmall();
    EXPECT_TRUE(small.empty()) << where << ":\n  " << fmt::format("{}", fmt::join(small, "\n  "));
    const auto english = leftOver.Find();
    EXPECT_TRUE(english.empty()) << where << ", still in English:\n  " << fmt::format("{}", fmt::join(english, "\n  "));
  }

  EnglishLeftOver leftOver;
  std::vector<std::string> smallInRestedWindows;
  // A window may still reveal its parts as it comes to rest; what moves then is read once it rests, by the test.
  std::function<bool(const Ref<SceneObject>&)> passOverInRestedWindows = InMotion;
};

class ReadableTextInEachLanguage : public ReadableTextTest, public testing::WithParamInterface<LangSupport> {
 protected:
  // The lobby of a save at that level, in the test's language, on the narrowest window of that height.
  void CheckLobby(int level, int height, const std::string& where) {
    Screen::Resize(WindowLimits::kLeastWidth, height);
    Play(fmt::format("start-at {}\nuntil playButton\nwait 2", level));
    Zoq::Copy()->ChangeLanguage(GetParam(), false);
    Play("wait 1");
    Check(where);
    Zoq::Copy()->ChangeLanguage(LangSupport::EN, false);
    Screen::Resize(Screen::kDefaultWidth, Screen::kDefaultHeight);
  }
};

TEST_P(ReadableTextInEachLanguage, EveryTextIsReadableOnTheSmallestWindow) {
  Screen::Resize(WindowLimits::kLeastWidth, 768);
  Play("start-at 140\nuntil playButton\nwait 2");
  Zoq::Copy()->ChangeLanguage(GetParam(), false);
  Play("wait 1");
  Check("the lobby");
  Detach(G::dailyCalendarHandler->OpenShortDailyCalendar());
  Play("until DailyShortCalendarWindow\nwait 1");
  Check("the day's calendar");
  Play("tap DailyShortCalendarWindow/closeButton\nuntil-gone DailyShortCalendarWindow");
  Play("tap settingsButton\nuntil Settings\nwait 1");
  Check("the settings");
  Play("tap Settings/closeButton\nuntil-gone Settings\ntap bookButton\nuntil CollectionBookPopup\nwait 1");
  Check("the book's VIPs");
  Play("tap buttonTabCustomer\nwait 1");
  Check("the book's customers");
  Play("tap buttonClose\nuntil-gone CollectionBookPopup\ntap shopButton\nuntil ShopWindow\nwait 1");
  Check("the shop");
  // Closing the shop offers a video for free coins while one is ready, and this start has not been offered one yet.
  const auto freeCash = static_cast<size_t>(AutoSurfacingPopupType::FreeCashRV);
  G::userData->popupAutoSurfaceData.at(freeCash) = {.popupType = AutoSurfacingPopupType::FreeCashRV};
  Play("tap ShopWindow/closeButton\nuntil-gone ShopWindow\nuntil AdForReward\nwait 1");
  Check("the offer of free coins");
  Play("tap AdForReward/close\nuntil-gone AdForReward\ntap playButton\nuntil Classic/playButton\nwait 1");
  Check("the window before a level");
  Play("tap Classic/upgradeButton\nuntil UpgradeWindow/BackButton\nwait 1");
  Check("the upgrades");
  Play("tap UpgradeWindow/Tab1\nuntil AssistantsNote\nwait 1");
  Check("the upgrades' assistants tab");
  Play("tap UpgradeWindow/BackButton\nuntil Classic/playButton\ntap Classic/playButton\nuntil LevelIntro\nwait 1");
  Check("the level's intro");
  Play("tap LevelIntro\nuntil-gone LevelIntro\nplay-for 20");
  Check("a level under way");
  // Nobody serves, so the time runs out: the offer of more time; its close first shows what giving up loses, and then
  // turns the offer down for the lost level's result.
  Play("wait 240\nuntil NearMiss\nwait 2");
  Check("the offer of more time");
  Play("tap NearMiss/closeButton\nwait 1");
  Check("what giving up loses");
  Play("tap NearMiss/closeButton\nuntil Defeat\nwait 2");
  Check("a lost level's result");
  // A retry after a loss first suggests a booster.
  Play("tap Defeat/retryButton\nuntil Classic/playButton\nuntil HintPlayButton\nwait 1");
  Check("the booster hint of a retry");
  Play(
      "tap HintPlayButton\nuntil LevelIntro\ntap LevelIntro\nuntil-gone LevelIntro\nplay-for 200\nuntil Victory\nwait "
      "3");
  Check("a won level's result");
  Zoq::Copy()->ChangeLanguage(LangSupport::EN, false);
  Screen::Resize(Screen::kDefaultWidth, Screen::kDefaultHeight);
}

// The windows that end a level, on the smallest window the game allows, in a later spa's levels: a timed level that
// runs out of time offers more of it, what giving up loses and then the lost level's result; the next level, whose
// customers all walk out unserved, offers more customers; and a won level's result. Each is pictured, so that a person
// can see what the test read.
TEST_P(ReadableTextInEachLanguage, TheResultWindowsAreReadableOnTheSmallestWindow) {
  Screen::Resize(WindowLimits::kLeastWidth, WindowLimits::kLeastHeight);
  const auto checked = [&](const std::string& where, const std::string& picture) {
    Check(where);
    Play(fmt::format("shot {}", PicturePath(fmt::format("{}_{}.png", picture, EnumName(GetParam())))));
  };
  // Level 140 is timed.
  Play("start-at 140\nuntil playButton\nwait 2");
  Zoq::Copy()->ChangeLanguage(GetParam(), false);
  Play("wait 1\ntap playButton\nuntil Classic/playButton\nwait 1\ntap Classic/playButton\nuntil LevelIntro\nwait 1");
  Play("tap LevelIntro\nuntil-gone LevelIntro\nwait 240\nuntil NearMiss\nwait 2");
  checked("out of time", "result_out_of_time");
  Play("tap NearMiss/closeButton\nwait 1");
  checked("what giving up a timed level loses", "result_giving_up");
  Play("tap NearMiss/closeButton\nuntil Defeat\nwait 2");
  checked("a timed level lost", "result_defeat_time");
  Play("tap Defeat/retryButton\nuntil Classic/playButton\nuntil HintPlayButton\nwait 1");
  Play(
      "tap HintPlayButton\nuntil LevelIntro\ntap LevelIntro\nuntil-gone LevelIntro\nplay-for 200\nuntil Victory\nwait "
      "3");
  checked("a won level", "result_victory");

  // Level 141 has no clock: it ends when its last customer has come and gone.
  game.Quit();
  std::filesystem::remove_all(game.Options().dataFolder);
  Play("start-at 141\nuntil playButton\nwait 2");
  Zoq::Copy()->ChangeLanguage(GetParam(), false);
  Play("wait 1\ntap playButton\nuntil Classic/playButton\nwait 1\ntap Classic/playButton\nuntil LevelIntro\nwait 1");
  Play("tap LevelIntro\nuntil-gone LevelIntro\nwait 60\nuntil NearMiss\nwait 2");
  checked("out of customers", "result_near_miss");
  Play("tap NearMiss/closeButton\nwait 1\ntap NearMiss/closeButton\nuntil Defeat\nwait 2");
  // Beside it, a tip on earning more.
  EXPECT_TRUE(Sees("Defeat/tipTooltip"));
  checked("a level lost for want of coins", "result_defeat_coins");
  Zoq::Copy()->ChangeLanguage(LangSupport::EN, false);
  Screen::Resize(Screen::kDefaultWidth, Screen::kDefaultHeight);
}

// A new player's first thirty levels, played by the bot on the smallest window: each window that opens on the way, a
// lesson's box over it and the level under it among them, reads once it has come to rest.
TEST_P(ReadableTextInEachLanguage, ANewPlayersFirstThirtyLevelsAreReadableOnTheSmallestWindow) {
  Screen::Resize(WindowLimits::kLeastWidth, WindowLimits::kLeastHeight);
  // The bot reads nothing by name, so every text of a rested window counts, still or moving.
  passOverInRestedWindows = nullptr;
  Play("start-at 1");
  Zoq::Copy()->ChangeLanguage(GetParam(), false);
  Play("play-to 31");
  Zoq::Copy()->ChangeLanguage(LangSupport::EN, false);
  Screen::Resize(Screen::kDefaultWidth, Screen::kDefaultHeight);
}

// A new player's lobby holds what a later one no longer sees: the locks of the cards and the team, with the level that
// opens each, and the first badges.
TEST_P(ReadableTextInEachLanguage, ANewPlayersLobbyIsReadableOnTheSmallestWindow) {
  CheckLobby(12, 768, "a new player's lobby");
}

// A later player's lobby holds many badges on each side; however many there are, none shrinks below a readable size.
TEST_P(ReadableTextInEachLanguage, ALatePlayersLobbyIsReadableOnTheSmallestWindow) {
  CheckLobby(220, WindowLimits::kLeastHeight, "a late player's lobby");
}

// The chain of offers stands among the lobby's badges as it starts, its caption as large as theirs.
TEST_P(ReadableTextInEachLanguage, TheChainOfOffersBadgeIsReadableOnTheSmallestWindow) {
  Screen::Resize(WindowLimits::kLeastWidth, WindowLimits::kLeastHeight);
  Play("start-at 140");
  Zoq::Copy()->ChangeLanguage(GetParam(), false);
  Play("until chainedOfferBadge\nwait 0.5");
  ASSERT_TRUE(Sees("chainedOfferBadge"));
  Check("the lobby with the chain's badge");
  Zoq::Copy()->ChangeLanguage(LangSupport::EN, false);
  Screen::Resize(Screen::kDefaultWidth, Screen::kDefaultHeight);
}

// A station that its upgrade keeps running longer, the water heater at level 400, says so under its card's times at
// the caption's own size: the French once shrank to fit.
TEST_P(ReadableTextInEachLanguage, AnUpgradeThatRunsAStationLongerIsReadableOnTheSmallestWindow) {
  Screen::Resize(WindowLimits::kLeastWidth, WindowLimits::kLeastHeight);
  Play("start-at 400\nuntil playButton\nwait 2");
  Zoq::Copy()->ChangeLanguage(GetParam(), false);
  Play(
      "wait 1\ntap playButton\nuntil Classic/playButton\nwait 1\ntap Classic/upgradeButton\nuntil "
      "UpgradeWindow/BackButton");
  Play("wait 2");
  ASSERT_TRUE(Sees(Quoted(Zoq::Copy()->GetCopy("Upgrade_Station_Uptime"))));
  Check("the upgrades at level 400");
  Zoq::Copy()->ChangeLanguage(LangSupport::EN, false);
  Screen::Resize(Screen::kDefaultWidth, Screen::kDefaultHeight);
}

// The score races' panels hang beside the window before a level, the buff's at 0.7 below the race's: their time left
// and counts stay readable as the window shrinks on the squarest screens.
TEST_P(ReadableTextInEachLanguage, TheRacePanelsBeforeALevelAreReadableOnTheSmallestWindow) {
  Play("start-at 70\nuntil playButton\nwait 2");
  constexpr int64_t kDay = 24 * 3600;
  Await(G::liveEventManager->DebugStartLiveOps(LiveOpsType::WinStreak, kDay, "theme1", 0));
  Await(G::loWinStreakManager->CheckSchedule());
  Await(G::liveEventManager->DebugStartLiveOps(LiveOpsType::WinStreakBuff, kDay, "theme1", 0));
  Await(G::loWinStreakBuffManager->CheckSchedule());
  Zoq::Copy()->ChangeLanguage(GetParam(), false);
  for (const int height : {768, WindowLimits::kLeastHeight}) {
    Screen::Resize(WindowLimits::kLeastWidth, height);
    Play("wait 1\ntap playButton\nuntil Classic/playButton\nwait 2");
    ASSERT_TRUE(Sees("winStreakBuffPanelButton"));
    Check(fmt::format("the window before a level beside the races, {} tall", height));
    Play("tap Classic/closeButton\nuntil-gone Classic/playButton");
  }
  Zoq::Copy()->ChangeLanguage(LangSupport::EN, false);
  Screen::Resize(Screen::kDefaultWidth, Screen::kDefaultHeight);
}

// A level with a manager for hire: the window before it shows the manager's card beside the upgrade button, inside
// the window's panel and readable, on the smallest windows.
TEST_P(ReadableTextInEachLanguage, TheManagerCardBeforeALevelIsReadableAndInsideThePanel) {
  Play("start-at 48\nuntil playButton\nwait 2");
  Zoq::Copy()->ChangeLanguage(GetParam(), false);
  for (const int height : {768, WindowLimits::kLeastHeight}) {
    Screen::Resize(WindowLimits::kLeastWidth, height);
    Play("wait 1\ntap playButton\nuntil Classic/playButton\nwait 2");
    const std::string where = fmt::format("the window before a level with its manager, {} tall", height);
    ASSERT_TRUE(Sees("managerPurchaseButton")) << where;
    Check(where);
    const auto card = OnScreen::RectOf(OnScreen::Find("managerRoot"));
    const auto panel = OnScreen::RectOf(OnScreen::Find("innerBackgroundImage"));
    ASSERT_TRUE(card && panel) << where;
    EXPECT_LE(card->max.x, panel->max.x) << where;
    Play(fmt::format("shot {}", PicturePath(fmt::format("manager_card_{}_{}.png", EnumName(GetParam()), height))));
    Play("tap Classic/closeButton\nuntil-gone Classic/playButton");
  }
  Zoq::Copy()->ChangeLanguage(LangSupport::EN, false);
  Screen::Resize(Screen::kDefaultWidth, Screen::kDefaultHeight);
}

// A window dragged smaller than the least one, narrower or flatter, stops at it: the level goes on at that size, its
// requests' bubbles and every other word still readable.
TEST_P(ReadableTextInEachLanguage, AWindowDraggedBelowTheLeastSizeStopsThereAndStaysReadable) {
  Play("start-at 30\nuntil playButton\nwait 2");
  Zoq::Copy()->ChangeLanguage(GetParam(), false);
  Play("tap playButton\nuntil Classic/playButton\ntap Classic/playButton\nuntil PauseButton\nplay-for 20");
  const struct {
    const char* asked;
    int width, height;
  } drags[] = {{"500x800", WindowLimits::kLeastWidth, 800}, {"1300x300", 1300, WindowLimits::kLeastHeight}};
  for (const auto& drag : drags) {
    Play(fmt::format("resize {}\nwait 1", drag.asked));
    const std::string where = fmt::format("a level in a window dragged to {}", drag.asked);
    EXPECT_EQ(Screen::Width(), drag.width) << where;
    EXPECT_EQ(Screen::Height(), drag.height) << where;
    Check(where);
  }
  Zoq::Copy()->ChangeLanguage(LangSupport::EN, false);
  Screen::Resize(Screen::kDefaultWidth, Screen::kDefaultHeight);
}

// The world map at the saga's end, every map open, from its first card to the card of the maps still to come; and the
// collection book there.
TEST_P(ReadableTextInEachLanguage, TheWorldMapAndTheBookAtTheEndAreReadableOnTheSmallestWindow) {
  for (const int height : {768, WindowLimits::kLeastHeight}) {
    Screen::Resize(WindowLimits::kLeastWidth, height);
    Play("start-at 835\nuntil playButton\nwait 2");
    Zoq::Copy()->ChangeLanguage(GetParam(), false);
    Play("wait 1\ntap sagaMapButton\nuntil SagaWorldMapWindow\nwait 2");
    Check(fmt::format("the world map, {} tall", height));
    Play("drag Cell_3 Cell_0\nwait 2");
    Check(fmt::format("the end of the world map, {} tall", height));
    Play("tap closeButton\nuntil-gone SagaWorldMapWindow\ntap bookButton\nuntil CollectionBookPopup\nwait 1");
    Check(fmt::format("the book's VIPs at the end, {} tall", height));
    Play("tap buttonTabManager\nwait 1");
    Check(fmt::format("the book's managers at the end, {} tall", height));
    Zoq::Copy()->ChangeLanguage(LangSupport::EN, false);
    game.Quit();
    std::filesystem::remove_all(game.Options().dataFolder);
  }
  Screen::Resize(Screen::kDefaultWidth, Screen::kDefaultHeight);
}

// The help desk's sheet from the settings lists the details that would go with a question in two columns: they once
// stood at two thirds of a caption, under 11 pixels on the squarest window.
TEST_P(ReadableTextInEachLanguage, TheHelpSheetsDetailsAreReadableOnTheSmallestWindows) {
  Play("start-at 6\nuntil playButton\nwait 2");
  Zoq::Copy()->ChangeLanguage(GetParam(), false);
  Play("tap settingsButton\nuntil Settings\ntap faqButton\nuntil SupportDeskSheet\nwait 1");
  for (const int height : {768, WindowLimits::kLeastHeight}) {
    Screen::Resize(WindowLimits::kLeastWidth, height);
    Play("wait 1");
    ASSERT_TRUE(Sees("SupportDeskSheet/details"));
    Check(fmt::format("the help sheet, {} tall", height));
  }
  Zoq::Copy()->ChangeLanguage(LangSupport::EN, false);
  Screen::Resize(Screen::kDefaultWidth, Screen::kDefaultHeight);
}

// The windows whose smallest words once stood at nine or ten pixels on the squarest screen, on the narrowest screens
// of both heights: a spa's gifts on the map, still locked and just opened; the lobby's note of a new VIP; the day's
// calendar, its button for every reward and the whole week that it opens.
TEST_P(ReadableTextInEachLanguage, TheSpasGiftsTheNewVipAndTheWeeksRewardsAreReadableOnTheSmallestWindows) {
  for (const int height : {768, WindowLimits::kLeastHeight}) {
    const auto where = [&](std::string_view what) { return fmt::format("{}, {} tall", what, height); };
    Screen::Resize(WindowLimits::kLeastWidth, height);
    Play("start-at 15\nuntil playButton\nwait 2");
    Zoq::Copy()->ChangeLanguage(GetParam(), false);
    Play("wait 1");
    const Ref<SagaMapSpaView> spa = G::sagaMapService->GetSpaButton(2);
    ASSERT_TRUE(spa);
    G::sagaMapWindow->mapScroller->FocusOnElement(spa->Owner(), 0, false);
    Play("wait 1\ntap Spa2/button\nuntil MapSpaLocationLocked\nwait 1");
    ASSERT_TRUE(Sees("MapSpaLocationLocked/rewardArea"));
    Check(where("a locked spa's gifts"));
    Play("tap MapSpaLocationLocked/closeBtn\nuntil-gone MapSpaLocationLocked");
    // The first spa's last chest opens the second.
    G::sagaMapService->CompleteLevel(G::sagaMapService->GetMaxCompletedLevel());
    F::SagaMapUpdated(0, 0);
    Play("tap Chest2/button\nwait 8\nuntil MapSpaLocationClaim\nwait 2");
    ASSERT_TRUE(Sees("MapSpaLocationClaim/rewardArea"));
    Check(where("a new spa's gifts"));
    Zoq::Copy()->ChangeLanguage(LangSupport::EN, false);
    game.Quit();
    std::filesystem::remove_all(game.Options().dataFolder);

    Play("start-at 140\nuntil playButton\nwait 2");
    Zoq::Copy()->ChangeLanguage(GetParam(), false);
    Play("wait 1");
    CollectionBookVIPData& senator = G::collectionBookManager->GetVIPGeneralInfo("Politician").data();
    senator.unlockProgress = 10;
    senator.recentAddedProgress = 1;
    senator.hasShownInviteNotif = false;
    Detach(G::lobbyUI->collectionBookHud->CheckProgress());
    Play(fmt::format("until {}\nwait 0.5", Quoted(Zoq::Copy()->GetCopy("HUD_New_VIP"))));
    Check(where("the note of a new VIP"));
    Play("until-gone collectionBookHud/Announcement");
    Detach(G::dailyCalendarHandler->OpenShortDailyCalendar());
    Play("until dailyAllRewardsButton\nwait 1");
    Check(where("the day's calendar"));
    Play("tap dailyAllRewardsButton\nuntil DailyCalendarWindow\nwait 1");
    Check(where("the week's calendar"));
    Zoq::Copy()->ChangeLanguage(LangSupport::EN, false);
    game.Quit();
    std::filesystem::remove_all(game.Options().dataFolder);
  }
  Screen::Resize(Screen::kDefaultWidth, Screen::kDefaultHeight);
}

// The wheel, the cards, the bingo and the teams, each from its button in the lobby.
TEST_P(ReadableTextInEachLanguage, TheWheelCardsBingoAndTeamsAreReadableOnTheSmallestWindow) {
  Screen::Resize(WindowLimits::kLeastWidth, 768);
  Play("start-at 140\nuntil playButton\nwait 2");
  Zoq::Copy()->ChangeLanguage(GetParam(), false);
  // The second spin's layout holds gift slices, and one spin short of the first tier the spin opens both boxes.
  auto& wheel = G::userData->LotteryWheelData;
  wheel.SpinIndex = 1;
  wheel.GuaranteedSpins = G::dbService->db->lotteryWheelGeneralDB.guaranteedTiers.at(0) - 1;
  wheel.GuaranteedStartDate = G::time->NowUnixTimeStamp();
  Play("wait 1\ntap lotteryWheelBadge\nuntil LotteryWheel/freeSpinButton\nwait 1");
  Check("the wheel");
  Play("tap LotteryWheel/TapArea\nuntil LotteryWheel/Popup\nwait 0.5");
  Check("a gift slice's contents");
  Play(
      "tap LotteryWheel/TapArea\nuntil-gone LotteryWheel/Popup\ntap LotteryWheel/freeSpinButton\nuntil "
      "claimLotteryBox\nwait 1");
  Check("a gift slice's box");
  Play("tap claimLotteryBox\nuntil claimGuaranteedBox\nwait 1");
  Check("a tier's box");
  Play("tap claimGuaranteedBox\nuntil LotteryWheel/paidSpinButton\nwait 1");
  Check("the paid spin");
  Play(
      "tap LotteryWheel/closeButton\nuntil-gone LotteryWheel\ntap cardsOpenButton\nuntil CardCollectionWindow\nwait 1");
  Check("the card collections");
  Play("tap CardCollectionWindow/rewardArea\nuntil SingleCollectionWindow\nwait 1");
  Check("a collection's cards");
  // Every card's name, as a chest's window shows nine of them at once.
  for (int collection = 0; collection < static_cast<int>(G::dbService->db->cardCollectionDBs.size()); ++collection) {
    std::vector<CardDB> cards;
    G::cardCollectionService->GetCollectionCards(collection, cards);
    G::uiRoot->OpenCardsClaimPopup(CollectionChestType::Legendary, cards);
    Play("until cardsCollectButton\nwait 3");
    Check(fmt::format("the cards of collection {}", collection));
    Detach(G::uiRoot->CardsClaimWindow.IfOpen()->Hide());
    Play("until-gone CardsClaimWindow");
    G::cardCollectionService->ChestClaimInProgress = false;
  }
  Play(
      "tap SingleCollectionWindow/closeBtn\nwait 0.5\ntap CardCollectionWindow/closeButton\nuntil-gone "
      "CardCollectionWindow\ntap teamButton\nuntil BingoWindow/bingoClaimCard\nwait 1");
  Check("the bingo");
  Play("tap bingoTeamButton\nuntil TeamsWindow\nwait 1");
  Check("the teams' first visit");
  Play("tap TeamsWindow/yesButton\nuntil profileOkButton\nwait 1");
  Check("the profile");
  Play("tap profileNameInput\ntype Abcde\ntap profileOkButton\nuntil-gone profileOkButton\nwait 1");
  Check("the teams");
  Play(
      "tap TeamsWindow/closeButton\nuntil-gone TeamsWindow\ntap BingoWindow/closeButton\nuntil-gone "
      "BingoWindow\ntap friendsButton\nuntil InviteFriendsWindow\nwait 1");
  Check("the friends' invitations");
  // The first invitation asks the social network's login first, in a sheet of its own.
  Play(fmt::format("tap \"{}\"\nuntil socialNetworkCancel\nwait 1",
                   Zoq::Copy()->GetCopy("Popup_Invite_Friends_Invite")));
  Check("the social network's login");
  Play("tap socialNetworkCancel\nuntil-gone socialNetworkCancel");
  Zoq::Copy()->ChangeLanguage(LangSupport::EN, false);
  Screen::Resize(Screen::kDefaultWidth, Screen::kDefaultHeight);
}

// A chest of more than ten cards lays them in three rows; on the smallest window every name still reads, in a chest
// of two rows, of eleven and in one that fills every slot, and on the wide windows of that height and of twice it.
// Pictured, so that a person can see the rows.
TEST_P(ReadableTextInEachLanguage, AChestOfThreeRowsOfCardsIsReadableOnTheSmallestWindow) {
  Play("start-at 140\nuntil playButton\nwait 2");
  Zoq::Copy()->ChangeLanguage(GetParam(), false);
  std::vector<CardDB> cards;
  for (int collection = 0; collection < static_cast<int>(G::dbService->db->cardCollectionDBs.size()); ++collection) {
    std::vector<CardDB> more;
    G::cardCollectionService->GetCollectionCards(collection, more);
    std::ranges::move(more, std::back_inserter(cards));
  }
  ASSERT_GE(cards.size(), 15u);
  for (const auto& [width, height] : {std::pair{WindowLimits::kLeastWidth, WindowLimits::kLeastHeight},
                                      std::pair{1218, 562}, std::pair{2436, 1125}}) {
    Screen::Resize(width, height);
    for (const size_t count : {size_t{9}, size_t{11}, size_t{15}}) {
      G::uiRoot->OpenCardsClaimPopup(CollectionChestType::Legendary, {cards.begin(), cards.begin() + count});
      Play("until cardsCollectButton\nwait 5");
      Check(fmt::format("a chest of {} cards at {}x{}", count, width, height));
      Play(fmt::format("shot {}",
                       PicturePath(fmt::format("cards_claim_{}_{}_{}.png", count, width, EnumName(GetParam())))));
      Detach(G::uiRoot->CardsClaimWindow.IfOpen()->Hide());
      Play("until-gone CardsClaimWindow");
      G::cardCollectionService->ChestClaimInProgress = false;
    }
  }
  Zoq::Copy()->ChangeLanguage(LangSupport::EN, false);
  Screen::Resize(Screen::kDefaultWidth, Screen::kDefaultHeight);
}

// The offers that the lobby's badges open, each closed again by its own close button.
TEST_P(ReadableTextInEachLanguage, EveryOfferWindowIsReadableOnTheSmallestWindow) {
  Screen::Resize(WindowLimits::kLeastWidth, 768);
  Play("start-at 60\nuntil playButton\nwait 2");
  Zoq::Copy()->ChangeLanguage(GetParam(), false);
  const std::pair<const char*, const char*> offers[] = {{"offerBadge_tiered_spaday", "closeBtn"},
                                                        {"offerBadge_newstarter", "btnClose"},
                                                        {"offerBadge_springsale", "CloseButton"},
                                                        {"chainedOfferBadge", "btnClose"},
                                                        {"managerBundleBadge", "closeButton"}};
  for (const auto& [badge, close] : offers) {
    Play(fmt::format("tap {}\nuntil {}\nwait 1", badge, close));
    Check(badge);
    Play(fmt::format("tap {}\nwait 1", close));
  }
  // The week's sales, from level 66, each on its days.
  game.Quit();
  std::filesystem::remove_all(game.Options().dataFolder);
  Play("start-at 80\nuntil playButton\nwait 2");
  Zoq::Copy()->ChangeLanguage(GetParam(), false);
  std::set<ScheduledOfferType> seen;
  for (int day = 0; day < 8 && seen.size() < 7; ++day) {
    Play("skip 86400\nwait 5");
    G::popupHandler->ClearPopups();
    Play("wait 2");
    for (const auto& badge : G::lobbyUI->scheduledOfferBadges) {
      if (seen.contains(badge->type) || !G::liveEventManager->IsOfferAvailable(badge->type)) continue;
      seen.insert(badge->type);
      badge->OnClick();
      Play("until btnClose\nwait 1");
      Check(EnumName(badge->type));
      Play("tap btnClose\nwait 1");
    }
  }
  EXPECT_EQ(seen.size(), 7u);
  Zoq::Copy()->ChangeLanguage(LangSupport::EN, false);
  Screen::Resize(Screen::kDefaultWidth, Screen::kDefaultHeight);
}

// The later spas, each from a level in its middle, where its stations have names and its managers are for hire: the
// lobby, the window before the level and the upgrades in each language, then the level's intro, the level under way
// and its result in one, the languages and the two smallest windows taking turns over the spas.
TEST_F(ReadableTextTest, TheLaterSpasAreReadableOnTheSmallestWindows) {
  constexpr LangSupport kLanguages[] = {LangSupport::FR, LangSupport::JA, LangSupport::EN};
  constexpr int kHeights[] = {WindowLimits::kLeastHeight, 768};
  const int levels[] = {161, 201, 241, 281, 326, 381, 441, 501, 561, 621, 683, 746, 806};
  for (size_t turn = 0; turn < std::size(levels); ++turn) {
    const int level = levels[turn];
    const int height = kHeights[turn % std::size(kHeights)];
    const auto where = [&](LangSupport language) {
      return fmt::format("level {} in {}, {} tall", level, EnumName(language), height);
    };
    if (turn > 0) {
      game.Quit();
      std::filesystem::remove_all(game.Options().dataFolder);
    }
    Screen::Resize(WindowLimits::kLeastWidth, height);
    Play(fmt::format("start-at {}\nuntil playButton\nwait 2", level));
    for (const LangSupport language : kLanguages) {
      Zoq::Copy()->ChangeLanguage(language, false);
      Play("wait 1");
      Check("the lobby at " + where(language));
      Play("tap playButton\nuntil Classic/playButton\nwait 1");
      Check("the window before " + where(language));
      Play("tap Classic/upgradeButton\nuntil UpgradeWindow/BackButton\nwait 1");
      Check("the upgrades at " + where(language));
      Play(
          "tap UpgradeWindow/BackButton\nuntil Classic/playButton\ntap Classic/closeButton\nuntil-gone "
          "Classic/playButton");
    }
    const LangSupport language = kLanguages[turn % std::size(kLanguages)];
    Zoq::Copy()->ChangeLanguage(language, false);
    Play("wait 1\ntap playButton\nuntil Classic/playButton\ntap Classic/playButton\nuntil LevelIntro\nwait 1");
    Check("the intro of " + where(language));
    Play("tap LevelIntro\nuntil-gone LevelIntro\nplay-for 20");
    Check(where(language) + " under way");
    G::levelFinishedWindowFactory->OnLevelEnded({}, true, 1, {}, {}, G::levelProgress, 0, 0);
    Play("until Victory\nwait 3");
    Check("the result of " + where(language));
    Zoq::Copy()->ChangeLanguage(LangSupport::EN, false);
  }
  Screen::Resize(Screen::kDefaultWidth, Screen::kDefaultHeight);
}

INSTANTIATE_TEST_SUITE_P(Languages, ReadableTextInEachLanguage,
                         testing::Values(LangSupport::EN, LangSupport::FR, LangSupport::JA),
                         [](const auto& language) { return std::string(EnumName(language.param)); });

}  // namespace
