/*
 * Checks when LiveEventManager lets a player join an event, how long it lasts and which sale is
 * offered. Entries are registered as the server would describe them, in JSON with start and end
 * times as text, and a check of the schedule then joins those that qualify. Time moves only by
 * skipping the wall clock, after which a cleanup or a tick ends what has run out. Joined events
 * and sales are kept in the player's data, which some tests write to directly.
 */
#include "data/liveevents/live_event_manager.h"

#include "data/data_test.h"
#include "meta/saga/saga_map_service.h"
#include "ui/lobby/lobby_ui.h"

using testing::ElementsAre;
using testing::IsEmpty;
using enum LiveOpsType;

class LiveEventTest : public DataTest {
 protected:
  LiveEventTest() {
    G::sagaMapService = std::make_shared<SagaMapService>();
    G::lobbyUI = New<LobbyUI>();
    // A new player would otherwise be below the unlock level and join no live op.
    config.unlockLevel = 0;
    config.delayRefreshLiveEventInSec = 0;  // Nothing is fetched: the tests publish.
    manager.OnPlayerDataLoaded();
    manager.Init();
    // Set by hand because no fetch will do it.
    manager.liveEventFetched = true;
  }

  // Registers an entry and at once checks the schedule, so the entry is joined or passed over
  // before this returns. Both times count from the fixture's now, and a negative startedAgo puts
  // the start after it.
  void Publish(std::string_view kind, std::string_view type, int64_t secondsLeft, int64_t startedAgo = 100) {
    manager.RegisterLiveEvent(fmt::format(R"({{"liveEventType":"{}","type":"{}"}})", kind, type),
                              std::to_string(now - startedAgo), std::to_string(now + secondsLeft));
    manager.CheckScheduledLiveEvents();
  }

  LiveEventConfig& config = G::gameConfig->liveEventConfig;
  // Taken once, when the fixture is made. It does not follow WallClock::Skip, so later times have
  // to be worked out from this moment.
  const int64_t now = G::time->NowUnixTimeStamp();
  LiveEventManager manager;
};

TEST_F(LiveEventTest, ALiveOpIsJoinedOnlyWithMoreThanHalfAnHourLeft) {
  // Exactly 1800 seconds left is too few and 1801 is enough.
  Publish("LiveOps", "WinStreak", 1800);
  Publish("LiveOps", "CashFrenzy", 1801);
  EXPECT_FALSE(manager.IsLiveOpsActive(WinStreak));
  EXPECT_TRUE(manager.IsLiveOpsActive(CashFrenzy));
  EXPECT_EQ(manager.GetLiveOpsId(CashFrenzy), fmt::format("CashFrenzy_{}", now - 100));
}

TEST_F(LiveEventTest, AnOccurrenceIsJoinedOnceAndEndsWithItsTime) {
  Publish("LiveOps", "WinStreak", 3600);
  EXPECT_TRUE(manager.FinishLiveOps(WinStreak));
  // The entry still has its hour to run, but having been finished it must not be joined again.
  manager.CheckScheduledLiveEvents();
  EXPECT_FALSE(manager.IsLiveOpsActive(WinStreak));

  WallClock::Skip(TimeSpan::FromHours(1));
  manager.CleanupLiveEvents();
  // The clock now stands at now + 3600, which is also this entry's start, and its end is an hour
  // further on. The different start makes it a new occurrence, so the finished one does not bar
  // it.
  Publish("LiveOps", "WinStreak", 7200, -3600);
  EXPECT_TRUE(manager.IsLiveOpsActive(WinStreak));

  WallClock::Skip(TimeSpan::FromHours(1));
  manager.DoTick();
  EXPECT_FALSE(manager.GetScheduledLiveOpsData(WinStreak).isActive);
  EXPECT_THAT(manager.GetActiveLiveOps(), IsEmpty());
}

TEST_F(LiveEventTest, ALockedPlayerGetsOnlyTheSideEvents) {
  config.unlockLevel = 66;
  Publish("LiveOps", "WinStreak", 3600);
  Publish("TimeLimitedSpa", "", 3600);
  EXPECT_THAT(manager.GetActiveLiveOps(), IsEmpty());
  EXPECT_TRUE(manager.IsTimeLimitedSpaActive());
}

TEST_F(LiveEventTest, AnUnknownOrMalformedEntryIsSkipped) {
  manager.RegisterLiveEvent("{oops", "0", "0");
  // The valid type comes last, to show that the entries skipped before it do not hold up the rest.
  for (const char* type : {"Regatta", "COUNT", "77", "WinStreak"}) Publish("LiveOps", type, 3600);
  EXPECT_THAT(manager.GetActiveLiveOps(), ElementsAre(WinStreak));
}

TEST_F(LiveEventTest, TheSegmentFollowsTheLastWeeksPlay) {
  auto& history = G::userData->Progress.LevelPlayedHistories;
  // 604800 seconds are seven days, so the first two entries stand one second apart at the edge of
  // the week.
  history = {{.starAmount = 3, .timestamp = now - 604801},
             {.starAmount = 3, .timestamp = now - 604800},
             {.timestamp = now - 5},
             {.timestamp = now}};
  EXPECT_EQ(manager.GetLiveOpsSegmentationValue(now), 4.5f);
  EXPECT_EQ(manager.GetLiveOpsSegmentation(now), 1);
}

TEST_F(LiveEventTest, SalesSurviveASegmentOrATypeWithoutContents) {
  auto& wrappers = G::gameConfig->scheduledOfferConfig.scheduledOfferSegmentWrappers;
  wrappers.front().scheduledOfferSegments.clear();
  manager.InitializeScheduledOfferData();
  // Changed after the initialisation, so it is the lookup itself that must cope with this segment
  // and still find an offer.
  G::userData->liveEventData.scheduledOfferDatas[ToInt(ScheduledOfferType::FlashSale)].segment = 20;

  EXPECT_FALSE(manager.GetScheduledOfferData(ScheduledOfferType::BuyOneGetTwo));
  EXPECT_EQ(manager.GetScheduledOfferData(ScheduledOfferType::FlashSale)->OfferId, 926);
  // A product id leads to its offer and to the tier that sells it. The index counts from zero, so
  // 2 is the third tier, the one with the discount of 60.
  const auto product = manager.GetScheduledOfferData("weeklysales.ps3.02.449");
  ASSERT_TRUE(product.offer);
  EXPECT_EQ(product.tierIndex, 2);
  EXPECT_EQ(product.offer->Tiers[2].Discount, 60);
}

// An entry of limited duration gives each player a window of their own, from when they join, and only a player who
// has played a level this run joins it.
TEST_F(LiveEventTest, ALimitedDurationEntryWaitsForAPlayedLevelAndRunsFromTheJoin) {
  // Registered without Publish, which would check the schedule before hasPlayedLevel is set.
  manager.RegisterLiveEvent(
      R"({"liveEventType":"LiveOps","type":"WinStreak","isLimitedDuration":true,"limitDurationInSec":7200})",
      std::to_string(now - 100), std::to_string(now + 86400));
  manager.hasPlayedLevel = false;
  manager.CheckScheduledLiveEvents();
  EXPECT_FALSE(manager.GetScheduledLiveOpsData(WinStreak).isActive);

  manager.hasPlayedLevel = true;
  manager.CheckScheduledLiveEvents();
  const auto& joined = manager.GetScheduledLiveOpsData(WinStreak);
  EXPECT_TRUE(joined.isActive);
  // The player's window starts at the join and not 100 seconds earlier with the entry, and it ends
  // after limitDurationInSec, 7200 seconds, though the entry itself runs for a day.
  EXPECT_EQ(joined.startTimeInSec, now);
  EXPECT_EQ(joined.endTimeInSec, now + 7200);
}
