// The lobby screen: its badge slots, the play reminder, and the settings and what's-new windows that it opens.
#include <regex>

#include "app/g.h"
#include "assets/asset_manager.h"
#include "commerce/currency/currency_operation_context.h"
#include "commerce/currency/player_currency.h"
#include "commerce/currency/player_currency_service.h"
#include "data/config/game_config.h"
#include "data/save/user_data.h"
#include "drive/on_screen.h"
#include "drive/start_at.h"
#include "engine/audio/audio_mixer.h"
#include "engine/graphics/screen.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/screen_space.h"
#include "engine/ui/text.h"
#include "framework/audio/game_settings.h"
#include "framework/copy/copy_manager.h"
#include "framework/time_manager.h"
#include "framework/zoq.h"
#include "local_server/embedded_server.h"
#include "simulation/tutorials/tutorial_service.h"
#include "support/game_test.h"
#include "ui/hub/hud_view.h"
#include "ui/hub/touch_blocker_window.h"
#include "ui/hub/ui_root.h"
#include "ui/lobby/lobby_ui.h"
#include "ui/lobby/settings_ui.h"
#include "ui/lobby/whats_new_popup.h"
#include "ui/popups/generic_reward_window.h"

namespace {

struct EventBadge : HUDView {
  bool CheckAllowShow(LobbyState state) override { return state == LobbyState::Normal; }
};

class LobbyScreenTest : public GameTest {
 protected:
  void SetUp() override {
    Boot();
    G::tutorialService->Reset();
    // The screen binds itself when first shown.
    G::lobbyUI->Owner()->SetActive(true);
  }
  template <class Badge = HUDView>
  static Ref<HUDView> MakeBadge(const char* name, std::vector<int> priorities) {
    const auto badge = SceneObject::Create(name)->AddComponent<Badge>();
    badge->priorities = std::move(priorities);
    G::lobbyUI->AddToRightBadgesSortingList(badge);
    return badge;
  }
};

TEST_F(LobbyScreenTest, EachSlotShowsItsBestBadgeAndNoBadgeTwice) {
  // The default right side has four slots.
  const auto wellness = MakeBadge("wellness", {1, 0, 0, 0});
  const auto noAds = MakeBadge("noAds", {4, 2, 0, 0});
  const auto manager = MakeBadge("manager", {0, 1, 0, 0});
  const auto scheduled = MakeBadge("scheduled", {3, 0, 1, 0});
  const auto event = MakeBadge<EventBadge>("event", {0, 0, 0, 5});
  G::lobbyUI->SortRightBadges();
  EXPECT_THAT(G::lobbyUI->ActiveRightBadges(), testing::ElementsAre(wellness, manager, scheduled, event));
  EXPECT_FALSE(noAds->Owner()->ActiveSelf()) << "both of its slots went to better badges";

  // In the event spa's lobby a badge that may not show there leaves its slot empty.
  G::lobbyUI->currState = LobbyState::TimeLimitedSpa;
  G::lobbyUI->SortRightBadges();
  G::lobbyUI->currState = LobbyState::Normal;
  EXPECT_THAT(G::lobbyUI->ActiveRightBadges(), testing::ElementsAre(wellness, manager, scheduled));
  EXPECT_FALSE(event->Owner()->ActiveSelf());

  // A badge that hid itself gives its slot to the next one at the next sort.
  manager->Owner()->SetActive(false);
  G::lobbyUI->SortRightBadges();
  G::lobbyUI->SortRightBadges();
  EXPECT_THAT(G::lobbyUI->ActiveRightBadges(), testing::ElementsAre(wellness, noAds, scheduled, event));
}

TEST_F(LobbyScreenTest, ThePlayReminderComesAfterTheIdleTimeAndGoesAfterItsOwn) {
  // The first of the 15 idle steps is the first tick.
  G::gameConfig->generalConfig.preLevelPopupLevelLimit = 1;
  G::lobbyUI->CheckTapToPlayReminder();
  StepSeconds(13.5f);
  EXPECT_FALSE(G::lobbyUI->IsPlayButtonReminderShown());
  StepSeconds(1);
  EXPECT_TRUE(G::lobbyUI->IsPlayButtonReminderShown());
  StepSeconds(4.5f);
  EXPECT_TRUE(G::lobbyUI->IsPlayButtonReminderShown());
  StepSeconds(1);
  EXPECT_FALSE(G::lobbyUI->IsPlayButtonReminderShown());

  // With the built-in limits it never shows on the regular map.
  G::gameConfig->generalConfig.preLevelPopupLevelLimit = 9999;
  G::lobbyUI->CheckTapToPlayReminder();
  StepSeconds(40);
  EXPECT_FALSE(G::lobbyUI->IsPlayButtonReminderShown());
}

class LobbyCountersTest : public GameTest {
 protected:
  void SetUp() override { Play("start-at 40\nuntil playButton"); }
};

// The lobby's counters write the balances as every window over them does: "12,345" and "1,234".
TEST_F(LobbyCountersTest, WriteTheBalancesWithGroupedDigits) {
  const auto count = [](CurrencyType type) { return G::playerCurrencyService->GetCount(type); };
  G::playerCurrencyService->TryDeposit({PlayerCurrency::Coins(12345 - count(CurrencyType::Coins)),
                                        PlayerCurrency::Gems(1234 - count(CurrencyType::Gems))},
                                       CurrencyOperationContext::FTUE());
  Play("wait 2");
  const auto shown = [](std::string_view counter) {
    return std::string(OnScreen::Find(counter)->Parent()->FindDescendant("Count")->GetComponent<Text>()->GetText());
  };
  EXPECT_EQ(shown("shopButton"), "12,345");
  EXPECT_EQ(shown("addGemsButton"), "1,234");
}

TEST_F(LobbyScreenTest, TheSwitchesOfTheSettingsSurviveARestart) {
  Await(G::lobbyUI->OpenSettings());
  // What the player hears: the mixer's two channels, silent at -80 dB.
  const auto decibels = [](std::string_view channel) { return *AudioMixer::GetFloat(channel); };
  EXPECT_GT(decibels("MusicVolume"), -80);
  Play("tap musicButton\ntap closeButton\nuntil-gone Settings");
  EXPECT_FALSE(G::gameSettings->IsMusicOn());
  EXPECT_FLOAT_EQ(decibels("MusicVolume"), -80);
  EXPECT_GT(decibels("SoundEffectsVolume"), -80);
  Boot();
  EXPECT_EQ(G::userData->Settings.Music, 0);
  EXPECT_EQ(G::userData->Settings.Effects, 1);
  EXPECT_FALSE(G::gameSettings->IsMusicOn());
  EXPECT_FLOAT_EQ(decibels("MusicVolume"), -80);

  Await(G::lobbyUI->OpenSettings());
  Play("expect musicButton \"Music: Off\"\ntap soundButton\ntap musicButton\ntap closeButton\nuntil-gone Settings");
  Boot();
  EXPECT_EQ(G::userData->Settings.Music, 1);
  EXPECT_EQ(G::userData->Settings.Effects, 0);
  EXPECT_GT(decibels("MusicVolume"), -80);
  EXPECT_FLOAT_EQ(decibels("SoundEffectsVolume"), -80);
}

// The note of the next spa follows a change of language as the lobby's copy texts do, without waiting for the lobby
// to be shown again: its words and the spa's name are both the new language's.
using LobbyLanguageTest = GameTest;

TEST_F(LobbyLanguageTest, TheNextSpaNoteFollowsAChangeOfLanguage) {
  Play("start-at 12\nuntil playButton\nwait 1\nexpect nextSpaUnlock \"Next: Uptown Studio\"");
  for (const auto& [language, note] :
       {std::pair{LangSupport::FR, "Suivant\u00a0: Studio des Beaux Quartiers"},
        std::pair{LangSupport::JA, "次：アップタウン・スタジオ"}, std::pair{LangSupport::EN, "Next: Uptown Studio"}}) {
    Zoq::Copy()->ChangeLanguage(language, false);
    Play(fmt::format("wait 0.2\nexpect nextSpaUnlock \"{}\"", note));
  }
}

// The lock on the team button says from which level teams open in the same English words in every language.
TEST_F(LobbyLanguageTest, TheTeamsLockSaysItsLevelInTheSameWordsInEveryLanguage) {
  Play("start-at 12\nuntil playButton\nwait 1");
  for (const LangSupport language : {LangSupport::FR, LangSupport::JA, LangSupport::EN}) {
    SCOPED_TRACE(EnumName(language));
    Zoq::Copy()->ChangeLanguage(language, false);
    G::lobbyUI->SetTeamBadge();
    Play("wait 0.2");
    EXPECT_THAT(OnScreen::TextsOf(OnScreen::Find("TeamButton")),
                testing::Contains(testing::MatchesRegex("Unlocks at\\s+level 25")));
  }
}

// The badges' timers follow a change of language at once, as the copy texts do, without waiting for their time to tick
// on: under Japanese no timer is left reading "1d 23h", and back in English none reads 日 or 時間.
TEST_F(LobbyLanguageTest, TheBadgesTimersFollowAChangeOfLanguageAtOnce) {
  Play("start-at 80\nuntil playButton\nwait 2");
  const auto timers = [](const std::regex& units) {
    std::vector<std::string> found;
    for (const auto& root : Scene::Roots()) {
      for (const auto& label : root->GetComponentsInChildren<Text>()) {
        if (ScreenSpace::IsVisible(label->Owner()) && std::regex_search(label->PlainText(), units))
          found.push_back(fmt::format("\"{}\" in {}", label->PlainText(), label->Owner()->Path()));
      }
    }
    return found;
  };
  const std::regex english("[0-9]+ ?[dhms]\\b"), japanese("[0-9]+ ?(日|時間|分|秒)");
  ASSERT_FALSE(timers(english).empty());
  Zoq::Copy()->ChangeLanguage(LangSupport::JA, false);
  StepFrames(1);
  EXPECT_THAT(timers(english), testing::IsEmpty());
  EXPECT_THAT(timers(japanese), testing::Not(testing::IsEmpty()));
  Zoq::Copy()->ChangeLanguage(LangSupport::EN, false);
  StepFrames(1);
  EXPECT_THAT(timers(japanese), testing::IsEmpty());
}

TEST_F(LobbyScreenTest, TheWhatsNewGiftIsPaidOnceHoweverOftenTheWindowIsSetUp) {
  auto& general = G::gameConfig->generalConfig;
  general.showWhatsNewForThisVersion = true;
  general.whatsNewReward = {CurrencyType::Gems, 50};
  G::userData->isWhatsNewTarget = true;
  const int64_t gems = G::playerCurrencyService->GetCount(CurrencyType::Gems);

  G::uiRoot->ShowWhatsNewPopup();
  G::uiRoot->whatsNewPopup.GetWindow()->SetUp();
  Play("until claimButton\ntap claimButton");
  G::uiRoot->whatsNewPopup.GetWindow()->OnButtonClaimPressed();
  Play("until-gone WhatsNewPopup\nuntil GenericRewardWindow");
  EXPECT_EQ(G::playerCurrencyService->GetCount(CurrencyType::Gems), gems + 50);
  EXPECT_FALSE(G::userData->isWhatsNewTarget) << "the gift is in the save, and so must be its claim";
}

// On the widest and on the squarest screen the gift stands whole between the news and the button.
TEST_F(LobbyScreenTest, TheWhatsNewPopupShowsItsNewsGiftAndButtonWhole) {
  auto& general = G::gameConfig->generalConfig;
  general.showWhatsNewForThisVersion = true;
  general.whatsNewReward = {CurrencyType::Gems, 50};
  G::userData->isWhatsNewTarget = true;
  for (const auto& [width, height] : {std::pair{2436, 1125}, std::pair{1024, 768}}) {
    Screen::Resize(width, height);
    G::uiRoot->ShowWhatsNewPopup();
    Play("until claimButton\nwait 1\nshot " + PicturePath(fmt::format("whats_new_{}.png", width)));
    for (const char* part : {"WhatsNewPopup/textContent", "WhatsNewPopup/rewardView", "WhatsNewPopup/claimButton"}) {
      EXPECT_TRUE(SeesWhole(part)) << part << " at " << width;
    }
    EXPECT_FALSE(Overlap("WhatsNewPopup/textContent", "WhatsNewPopup/rewardView"));
    EXPECT_FALSE(Overlap("WhatsNewPopup/rewardView", "WhatsNewPopup/claimButton"));
    Await(G::uiRoot->whatsNewPopup.GetWindow()->Hide());
    Play("until-gone WhatsNewPopup");
  }
}

// The widget that counts the time without adverts down shares the top of the screen with the calendar, the cards,
// the friends and the team: on the widest and the squarest screen none of them covers another.
TEST_F(LobbyScreenTest, TheTimeWithoutAdvertsStandsClearOfTheTopButtons) {
  StartAt(game, 60);
  G::userData->AdData.TemporaryNoAdsExpiredTime = G::time->NowDateTime().AddSeconds(86400).ticks;
  for (const auto& [width, height] : {std::pair{2436, 1125}, std::pair{1024, 768}}) {
    Screen::Resize(width, height);
    Play("until playButton\nwait 3");
    G::lobbyUI->SetupTemporaryNoAdsHUD();
    G::lobbyUI->RefreshTemporaryNoAdsHUD();
    Play("wait 1");
    ASSERT_TRUE(SeesWhole("temporaryNoAdsButton")) << width;
    // Taps count on the pill and nowhere around it.
    const auto touchArea = OnScreen::RectOf(OnScreen::Find("temporaryNoAdsButton"));
    const auto pill = OnScreen::RectOf(OnScreen::Find("temporaryNoAdsPill"));
    ASSERT_TRUE(touchArea && pill) << width;
    EXPECT_NEAR(touchArea->min.x, pill->min.x, 2) << width;
    EXPECT_NEAR(touchArea->min.y, pill->min.y, 2) << width;
    EXPECT_NEAR(touchArea->max.x, pill->max.x, 2) << width;
    EXPECT_NEAR(touchArea->max.y, pill->max.y, 2) << width;
    for (const char* other : {"DailyButton", "cardsOpenButton", "friendsButton", "teamButton", "addGemsButton",
                              "leftSideHorizontalPanel"}) {
      EXPECT_TRUE(Sees(other)) << other << " at " << width;
      for (const char* part : {"temporaryNoAdsDurationText", "temporaryNoAdsDurationAdd"}) {
        EXPECT_FALSE(Overlap(part, other)) << part << " on " << other << " at " << width;
      }
    }
    // Nor does the touch area reach the buttons around: a tap on one of them must not land in it.
    for (const char* button :
         {"dailyCalendarButton", "cardsOpenButton", "friendsButton", "teamButton", "addGemsButton"}) {
      EXPECT_FALSE(Overlap("temporaryNoAdsButton", button)) << button << " at " << width;
    }
  }
}

TEST_F(LobbyScreenTest, SigningInKeepsTheDevicesProgressOffAnAccountWhoseSaveCouldNotBeRead) {
  auto& faults = local_server::EmbeddedServer::Running()->faults;
  faults.Add("storage/read", local_server::Fault::Crash);
  const int readsBefore = faults.CountOf("storage/read");
  Await(G::lobbyUI->OpenSettings());
  Play("tap connectButton");
  // The read is tried again a few times before it counts as failed.
  EXPECT_TRUE(StepUntil([] { return !G::uiRoot->TouchBlocker.IsOpen(); }, 60));
  ASSERT_GT(faults.CountOf("storage/read"), readsBefore) << "the account's save was asked for";
  EXPECT_FALSE(G::platformServiceSignedIn) << "signed out again, so that the player may try once more";
  // A save that could not be read may well exist: uploading would overwrite it.
  EXPECT_EQ(faults.CountOf("update_cloud_snapshot"), 0);
  EXPECT_EQ(faults.CountOf("write_storage"), 0);
}

}  // namespace

namespace {

class LobbyDownloadIndicatorTest : public GameTest {};

// A late player's start downloads its spa's bundles under the indicator, which goes once they have all arrived: hidden
// again in every frame, it had stayed on the screen for good, each frame leaving one more wait for its fade to end.
TEST_F(LobbyDownloadIndicatorTest, GoesOnceTheDownloadsHaveEnded) {
  Play("start-at 780\nuntil downloadIndicator\nuntil-gone downloadIndicator\nwait 5");
  EXPECT_FALSE(G::asset->IsDownloadingAssets());
  const auto indicator = OnScreen::Find("downloadIndicator");
  EXPECT_TRUE(!indicator || !OnScreen::RectOf(indicator));
}

}  // namespace

namespace {

class LobbyBadgeArrivalTest : public GameTest {};

// The dollar dash's badge comes a moment into the first lobby of a start, once its schedule has been checked after the
// lobby's claims, and takes the wheel's place in the row. A finger on its way to the wheel lands on the dash, which
// takes no tap for that moment: the tap opens neither. Once it has settled, a tap there opens the dash, now under it.
TEST_F(LobbyBadgeArrivalTest, ATapDuringTheBadgesArrivalOpensNoBadgeButTheOneUnderTheFinger) {
  Play("start-at 31\nuntil lotteryWheelBadge");
  ASSERT_FALSE(Sees("dollarDashBadge")) << "the race's badge comes after the lobby";
  const auto wheel = OnScreen::RectOf(OnScreen::Find("lotteryWheelBadge"));
  ASSERT_TRUE(wheel);
  Play("until dollarDashBadge");
  const auto dash = OnScreen::RectOf(OnScreen::Find("dollarDashBadge"));
  ASSERT_TRUE(dash && dash->Contains(wheel->Center())) << "the dash stands where the wheel stood";
  game.Tap(wheel->Center());
  Play("wait 2");
  EXPECT_FALSE(G::uiRoot->dollarDashPopup.IsOpen()) << "the dash took the tap aimed at the wheel";
  EXPECT_FALSE(G::uiRoot->LotteryWheel.IsOpen()) << "the wheel, no longer under the finger, took the tap";
  game.Tap(wheel->Center());
  Play("wait 2");
  EXPECT_TRUE(G::uiRoot->dollarDashPopup.IsOpen()) << "the settled dash takes a tap";
}

// A driver that pictures each window first waits for the book's banner, which opens as the lobby shows, to rest; the
// dash arrives meanwhile and takes the wheel's place. The wheel is tapped where it stands once the banner is pictured,
// not where it stood when it was first found, which is where the dash now is.
TEST_F(LobbyBadgeArrivalTest, ANamedTapAfterTheWindowsArePicturedLandsOnTheBadgeWhereItNowStands) {
  game.onWindowRested = [](const std::string&) {};
  Play("start-at 31\nuntil playButton\nwait 2");
  ASSERT_FALSE(Sees("dollarDashBadge")) << "the tap is asked for before the dash arrives";
  Play("tap lotteryWheelBadge\nwait 4");
  EXPECT_TRUE(G::uiRoot->LotteryWheel.IsOpen());
  EXPECT_FALSE(G::uiRoot->dollarDashPopup.IsOpen());
}

// The lessons' addresses of the lobby: each is known, the Upgrade button's finds nothing, and Play, which our own
// lessons point at, finds its button.
using LobbyTargetsTest = GameTest;

TEST_F(LobbyTargetsTest, TheUpgradeAddressFindsNothingAndPlayFindsItsButton) {
  Play("start-at 30\nuntil playButton\nwait 2");
  LobbyUI& lobby = *G::lobbyUI;
  for (const char* address :
       {"ui/lobby/upgrade", "ui/lobby/play", "ui/lobby/chapter-bar", "ui/lobby/currency-cash", "ui/lobby/home-decor",
        "ui/lobby/endless_level", "ui/lobby/lottery", "ui/lobby/collection-book"}) {
    EXPECT_TRUE(lobby.CanMatch(address)) << address;
  }
  // Shown, as a configuration may show it on the map, the Upgrade button is still no lesson's target.
  const Ref<SceneObject> upgrade = lobby.Owner()->FindDescendant("rootUpgradeButton");
  ASSERT_TRUE(upgrade);
  upgrade->SetActive(true);
  ASSERT_TRUE(upgrade->ActiveInHierarchy());
  EXPECT_FALSE(Await(lobby.GetTarget("ui/lobby/upgrade")));
  EXPECT_EQ(Await(lobby.GetTarget("ui/lobby/play")), OnScreen::Find("playButton"));
}

}  // namespace
