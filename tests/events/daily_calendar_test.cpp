// The daily calendar: the cycle's days, claims once a day, the advert that doubles a claim or keeps a broken streak,
// and a cycle that ends and starts again.
#include "events/daily_calendar/daily_calendar_service.h"

#include "app/g.h"
#include "assets/asset_manager.h"
#include "commerce/currency/player_currency_service.h"
#include "data/save/user_data.h"
#include "drive/on_screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "events/daily_calendar/daily_calendar_entry.h"
#include "events/daily_calendar/daily_calendar_handler.h"
#include "framework/copy/copy_manager.h"
#include "framework/zoq.h"
#include "support/game_test.h"
#include "ui/animation/currency_tweens.h"
#include "ui/hub/popup_handler.h"
#include "ui/hub/ui_popup.h"
#include "ui/hub/ui_root.h"
#include "ui/lobby/auto_surfacing_popup_type.h"
#include "ui/widgets/simple_currency_item.h"

namespace {

class DailyCalendarTest : public GameTest {
 protected:
  void SetUp() override { Play("start-at 45\nuntil playButton"); }

  static DailyCalendarService& Calendar() { return *G::dailyCalendarService; }
  static DailyCalendarData& Data() { return G::userData->DailyCalendarData; }
  static void Hours(double hours) { WallClock::Skip(TimeSpan::FromHours(hours)); }
  static bool Claim(int id) { return G::dailyCalendarHandler->TryClaimEntry(id, {}); }
};

TEST_F(DailyCalendarTest, AFirstVisitStartsCycleOneWithItsFirstDayDue) {
  Data() = {};
  Calendar().InitialCheck();
  EXPECT_EQ(Data().CycleCount, 1);
  EXPECT_EQ(Calendar().GetCalendarClaimDay(), 1);
  EXPECT_EQ(Calendar().GetDailyEntryState(0), DailyEntryState::Claimable);
  EXPECT_EQ(Calendar().GetDailyEntryState(1), DailyEntryState::NotClaimable);
  EXPECT_EQ(Calendar().CycleRowCount(), 21);
  EXPECT_TRUE(G::dailyCalendarHandler->CanShowInitial());
}

TEST_F(DailyCalendarTest, ADayComesTwentyFourHoursAfterTheLastAndAMissedDayWaitsForADecision) {
  Data() = {};
  Calendar().InitialCheck();
  ASSERT_TRUE(Claim(0));
  EXPECT_FALSE(Claim(0)) << "one claim a day";
  Hours(23);
  Calendar().InitialCheck();
  EXPECT_EQ(Calendar().GetDailyEntryState(1), DailyEntryState::NotClaimable);
  Hours(1);
  Calendar().InitialCheck();
  EXPECT_EQ(Calendar().GetDailyEntryState(1), DailyEntryState::Claimable);

  Hours(48);  // Day 4, with day 2 and 3 left out.
  Calendar().InitialCheck();
  EXPECT_TRUE(Data().isReset);
  EXPECT_EQ(Calendar().GetDailyEntryState(1), DailyEntryState::Missed);
  EXPECT_FALSE(Claim(1));
}

TEST_F(DailyCalendarTest, TwentyOneDaysAndOnIntoTheNextCycleNeverFail) {
  Data() = {};
  Calendar().InitialCheck();
  for (int day = 0; day < 30; ++day) {
    Calendar().InitialCheck();
    const int entry = Data().ClaimedEntry;
    ASSERT_LT(entry, 21) << "day " << day;
    EXPECT_EQ(Calendar().GetShortOffset(), std::min(entry / 7 * 7, 14));
    ASSERT_TRUE(Claim(entry)) << "day " << day;
    Hours(24);
  }
  EXPECT_EQ(Data().CycleCount, 1) << "the table holds one cycle, which starts again";
  EXPECT_EQ(Data().ClaimedEntry, 9);
}

// A player who reaches level 45 with no calendar yet meets it by itself on coming to the lobby, on its first day.
TEST_F(DailyCalendarTest, AtLevelFortyFiveTheCalendarOpensByItself) {
  Data() = {};
  G::userData->popupAutoSurfaceData.at(static_cast<size_t>(AutoSurfacingPopupType::DailyLogin)) = {
      .popupType = AutoSurfacingPopupType::DailyLogin};
  G::Save(false);
  Play("restart\nwait 3");
  for (int shown = 0; shown < 10 && !Sees("DailyShortCalendarWindow"); ++shown) {
    for (const Ref<UIPopup>& popup : G::popupHandler->OpenPopups()) Detach(popup->Hide());
    Play("wait 3");
  }
  Play("until DailyShortCalendarWindow\nwait 1");
  EXPECT_EQ(Calendar().GetDailyEntryState(0), DailyEntryState::Claimable);
  EXPECT_TRUE(Sees("dailyClaimButton"));
}

TEST_F(DailyCalendarTest, DayOneByAdvertPaysTwiceAndTheAdvertPaysNothingOnceTheDayIsTaken) {
  Data() = {};
  Calendar().InitialCheck();
  G::Save(false);
  const int64_t coins = G::playerCurrencyService->GetCount(CurrencyType::Coins);
  Detach(G::dailyCalendarHandler->OpenShortDailyCalendar());
  Play(
      "until DailyShortCalendarWindow\nwait 1\ntap dailyDoubleButton\nuntil advertClose\nwait "
      "6\n"
      "tap advertClose\nuntil-gone DailyShortCalendarWindow");
  EXPECT_EQ(G::playerCurrencyService->GetCount(CurrencyType::Coins) - coins, 400) << "200 coins, twice";
  EXPECT_EQ(Data().ClaimedEntry, 1);
  Detach(G::dailyCalendarHandler->OpenShortDailyCalendar());
  Play("until DailyShortCalendarWindow\nwait 1");
  // Pressed again once the day's reward is taken, the advert must not play, nor pay tomorrow's reward.
  const PlayerCurrency tomorrow = Calendar().GetEntryReward(1);
  const int64_t before = G::playerCurrencyService->GetCount(tomorrow.type);
  Play("tap dailyDoubleButton\nwait 2");
  EXPECT_FALSE(Sees("advertClose")) << "an advert for a day already taken";
  if (Sees("advertClose")) Play("wait 6\ntap advertClose\nwait 2");
  EXPECT_EQ(Data().ClaimedEntry, 1);
  EXPECT_EQ(G::playerCurrencyService->GetCount(tomorrow.type), before) << "tomorrow's reward is not paid today";
}

// The coins counter holds still only while a reward is on its way to it: an advert closed before its end and a press on
// a day already taken both leave it following the balance.
TEST_F(DailyCalendarTest, AnUnpaidAdvertOrARefusedClaimLeavesTheCountersFree) {
  Data() = {};
  Calendar().InitialCheck();
  const CurrencyDisplayValue& shown = G::currencyTweens->GetOrCreateDisplayValue(CurrencyType::Coins);
  Detach(G::dailyCalendarHandler->OpenShortDailyCalendar());
  Play(
      "until DailyShortCalendarWindow\nwait 1\ntap dailyDoubleButton\nuntil advertClose\nwait 1\ntap advertClose\nwait "
      "2");
  EXPECT_EQ(Data().ClaimedEntry, 0) << "nothing is paid";
  EXPECT_FALSE(shown.DisplayFrozen.Value());

  Play("tap dailyClaimButton\nuntil-gone DailyShortCalendarWindow\nwait 1");
  ASSERT_EQ(Data().ClaimedEntry, 1);
  EXPECT_FALSE(shown.DisplayFrozen.Value()) << "the flight has landed";
  // A press on tomorrow's day, which is not due, holds nothing still: tomorrow pays in its own currency.
  const CurrencyDisplayValue& tomorrow =
      G::currencyTweens->GetOrCreateDisplayValue(Calendar().GetEntryReward(Data().ClaimedEntry).type);
  Detach(G::dailyCalendarHandler->OpenShortDailyCalendar());
  Play("until DailyShortCalendarWindow\nwait 1\ntap dailyClaimButton\nwait 1");
  EXPECT_EQ(Data().ClaimedEntry, 1) << "tomorrow's day is not due";
  EXPECT_FALSE(tomorrow.DisplayFrozen.Value());
  EXPECT_FALSE(shown.DisplayFrozen.Value());
}

TEST_F(DailyCalendarTest, BackThreeDaysLaterTheCalendarOpensByItselfAndAnAdvertKeepsTheStreak) {
  Data() = {};
  Calendar().InitialCheck();
  ASSERT_TRUE(Claim(0));
  // Three days away, the offers' turns have come round again too, and they open first, one after another.
  Play("skip 259200\nrestart\nwait 3");
  for (int shown = 0; shown < 10 && !Sees("DailyShortCalendarWindow"); ++shown) {
    for (const Ref<UIPopup>& popup : G::popupHandler->OpenPopups()) Detach(popup->Hide());
    Play("wait 3");
  }
  Play("until DailyShortCalendarWindow\nwait 1");
  EXPECT_TRUE(Sees("\"Days missed: 2. Watch a video to keep your streak?\""));
  Play("tap dailyKeepStreakButton\nuntil advertClose\nwait 6\ntap advertClose\nwait 2");
  EXPECT_FALSE(Data().isReset);
  EXPECT_EQ(Calendar().GetDailyEntryState(1), DailyEntryState::Claimable) << "the advert keeps entry 2";
}

TEST_F(DailyCalendarTest, TheLobbysCalendarButtonGlowsWhileADayWaitsAndOpensTheWeek) {
  Play("wait 2");
  EXPECT_TRUE(Sees("dailyCalendarButton"));
  EXPECT_FALSE(Sees("dailyCalendarButton/rootNotif")) << "today's day is had";
  EXPECT_FALSE(Overlap("dailyCalendarButton", "cardsOpenButton"));
  EXPECT_FALSE(Overlap("dailyCalendarButton", "addGemsButton"));

  Hours(25);
  Play("wait 2");
  EXPECT_TRUE(Sees("dailyCalendarButton/rootNotif"));
  Play("tap dailyCalendarButton\nuntil DailyShortCalendarWindow");
}

// The button to the whole calendar keeps its words large in every language: a long caption, as the French one, takes
// a second line rather than shrink to a size that is hard to read on a small screen.
TEST_F(DailyCalendarTest, TheAllRewardsCaptionTakesTwoLinesRatherThanShrink) {
  for (const LangSupport language : {LangSupport::EN, LangSupport::FR, LangSupport::JA}) {
    Zoq::Copy()->ChangeLanguage(language, false);
    Detach(G::dailyCalendarHandler->OpenShortDailyCalendar());
    Play("until dailyAllRewardsButton\nwait 1");
    const auto caption = OnScreen::Find("dailyAllRewardsButton/Label")->GetComponent<Text>();
    EXPECT_GE(caption->DrawnFontSize(), 0.85f * caption->FontSize())
        << EnumName(language) << ": " << caption->GetText();
    EXPECT_LE(caption->DrawnLines().size(), 2u) << EnumName(language);
    EXPECT_LE(caption->TextBounds().Width(), caption->Owner()->LocalRect().Width() + 0.5f) << EnumName(language);
    Play("tap DailyShortCalendarWindow/closeButton\nuntil-gone DailyShortCalendarWindow");
  }
  Zoq::Copy()->ChangeLanguage(LangSupport::EN, false);
}

// The older day view carries its own buttons, shown only while its day is due and no streak is broken, and hands
// its day's id to whichever claim its data names.
TEST_F(DailyCalendarTest, TheOlderDayViewClaimsItsOwnDayByEitherOfItsButtons) {
  const auto entry = G::asset->GetClonePrefab<DailyCalendarEntry>(AssetPrefabType::PopupItem, "DailyCalendarEntry",
                                                                  G::canvas->Owner(), "prefab");
  ASSERT_TRUE(entry);
  std::vector<std::pair<std::string, int>> pressed;
  const auto data = [&](DailyEntryState state, bool special, bool reset) {
    return DailyCalendarEntryData{4,
                                  PlayerCurrency::Gems(5),
                                  state,
                                  [&pressed](int id) { pressed.emplace_back("claim", id); },
                                  [&pressed](int id) { pressed.emplace_back("advert", id); },
                                  special,
                                  false,
                                  reset};
  };
  entry->SetUp(data(DailyEntryState::Claimable, false, false));
  Play("wait 1\nexpect dailyEntryClaim Claim\nexpect dailyEntryWatch \"Claim x2\"\nexpect titles \"Day 5\"");
  Play("tap dailyEntryClaim\ntap dailyEntryWatch");
  EXPECT_EQ(pressed, (std::vector<std::pair<std::string, int>>{{"claim", 4}, {"advert", 4}}));

  struct Case {
    DailyEntryState state;
    bool special, reset;
    bool buttons, claimed, claimable, notClaimable, specialReward, reward;
  };
  const Case cases[] = {
      {DailyEntryState::Claimable, false, true, false, false, true, false, false, true},
      {DailyEntryState::Claimed, false, false, false, true, false, false, false, false},
      {DailyEntryState::NotClaimable, false, false, false, false, false, true, false, true},
      {DailyEntryState::NotClaimable, true, false, false, false, false, false, true, true},
      {DailyEntryState::Claimed, true, false, false, true, false, false, false, false},
  };
  for (const Case& c : cases) {
    entry->SetUp(data(c.state, c.special, c.reset));
    const std::string at = fmt::format("{} special {} reset {}", EnumName(c.state), c.special, c.reset);
    EXPECT_EQ(entry->rootButton->ActiveSelf(), c.buttons) << at;
    EXPECT_EQ(entry->claimed->ActiveSelf(), c.claimed) << at;
    EXPECT_EQ(entry->claimable->ActiveSelf(), c.claimable) << at;
    EXPECT_EQ(entry->notClaimable->ActiveSelf(), c.notClaimable) << at;
    EXPECT_EQ(entry->specialReward->ActiveSelf(), c.specialReward) << at;
    EXPECT_EQ(entry->currenciesItems.front()->Owner()->ActiveSelf(), c.reward) << at;
  }
  Destroy(entry->Owner());
}

// Only a damaged save holds a day below the first; it goes on from the first day, as a new cycle would.
TEST_F(DailyCalendarTest, ASavedDayBelowTheFirstReadsAsTheFirst) {
  Data() = {};
  Calendar().InitialCheck();
  Data().ClaimedEntry = -3;
  G::Save(false);
  Boot();
  Play("until playButton");
  EXPECT_EQ(Data().ClaimedEntry, 0);
  EXPECT_EQ(Calendar().GetDailyEntryState(0), DailyEntryState::Claimable);
  const PlayerCurrency first = Calendar().GetEntryReward(0);
  const int64_t before = G::playerCurrencyService->GetCount(first.type);
  ASSERT_TRUE(Claim(0));
  EXPECT_EQ(G::playerCurrencyService->GetCount(first.type), before + first.count);
  EXPECT_EQ(Calendar().GetDailyEntryState(1), DailyEntryState::NotClaimable);
}

class DailyLobbyButtonTest : public GameTest {};

TEST_F(DailyLobbyButtonTest, APlayerBelowTheCalendarsLevelSeesNoButton) {
  Play("start-at 30\nuntil playButton\nwait 2");
  EXPECT_FALSE(Sees("dailyCalendarButton"));
}

}  // namespace
