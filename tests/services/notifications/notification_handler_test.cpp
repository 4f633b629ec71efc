// The reminders that call the player back, the push payloads that the game takes, and its deep links.
#include "services/notifications/notification_handler.h"

#include "app/game_support.h"
#include "commerce/currency/currency_operation_context.h"
#include "commerce/currency/player_currency_service.h"
#include "data/save/user_data.h"
#include "framework/time_manager.h"
#include "framework/zoq.h"
#include "platform/device.h"
#include "platform/platform.h"
#include "platform/sdk/notification_center.h"
#include "services/ads/ads_handler.h"
#include "services/ads/ads_manager.h"
#include "services/ads/rewarded_ad_handler.h"
#include "services/notifications/notification_manager.h"
#include "support/game_test.h"

namespace {

// Checks local reminders, push payloads and deep links, partly through the running game and partly
// through managers that the tests build themselves. The reminder tests bring the save into a
// state, trigger scheduling by pausing the game or by calling its handler, and read the result
// back from NotificationCenter. The payload tests feed key-value maps to a manager, whose callback
// records each offer and answers whether it was taken. Initialize is detached throughout, so
// frames are stepped before such a manager is used.
class NotificationTest : public GameTest {
 protected:
  static std::vector<std::string> ScheduledTitles() {
    std::vector<std::string> titles;
    for (const auto& notification : NotificationCenter::Scheduled()) titles.push_back(notification.title);
    return titles;
  }
  // Rounds to a tenth of an hour, because the clock runs on between scheduling and reading: 10798
  // s / 360 is 29.99, which rounds to 30 and gives 3. The tests can then compare with whole hours
  // exactly.
  static std::vector<double> HoursAhead() {
    std::vector<double> hours;
    for (const auto& notification : NotificationCenter::Scheduled())
      hours.push_back(std::round((notification.deliveryTime - WallClock::Now()).TotalSeconds() / 360) / 10);
    return hours;
  }
  // Three watched videos reach the free gems' limit and start their cooldown, which gives the
  // eight-hour reminder something to announce. With skipVideo on, each counts without an advert
  // playing; the switch goes back off so that later steps see the normal flow.
  static void UseUpFreeGems() {
    G::gameSupport->adsHandler->skipVideo = true;
    for (int i = 0; i < 3; ++i) {
      Await(G::rewardedAdHandler->ShowRewardedVideoWithLoading(RewardedAdType::FreeGems, PlayerCurrency::Gems(4), {}));
      StepFrames(2);
    }
    G::gameSupport->adsHandler->skipVideo = false;
  }
};

TEST_F(NotificationTest, SuspendingSchedulesThreeRemindersAndResumingCancelsThem) {
  Play("start-at 14\nuntil playButton\nwait 3");
  UseUpFreeGems();
  G::ApplicationPause(true);
  EXPECT_THAT(HoursAhead(), testing::ElementsAre(3, 8, 22));
  EXPECT_THAT(ScheduledTitles(),
              testing::ElementsAre("Your lives are full", "Free gems are back", "Your spa misses you"));
  EXPECT_TRUE(std::filesystem::exists(Platform::DataFolder() / "notifications.json")) << "the schedule is kept";
  G::ApplicationPause(false);
  EXPECT_TRUE(NotificationCenter::Scheduled().empty());
}

TEST_F(NotificationTest, WithTheWheelsFreeSpinTakenTheEightHourReminderIsTheNextSpin) {
  Play("start-at 30\nuntil playButton\nwait 3");
  // A spin taken this moment puts the next free one in the future, so a reminder can announce it.
  // The free gems are left unused here, unlike in the test above.
  G::userData->LotteryWheelData.LastFreeSpinTime = G::time->NowUnixTimeStamp();
  G::ApplicationPause(true);
  EXPECT_THAT(HoursAhead(), testing::ElementsAre(3, 8, 22));
  EXPECT_THAT(ScheduledTitles(),
              testing::ElementsAre("Your lives are full", "A free spin is ready", "Your spa misses you"));
  G::ApplicationPause(false);
  EXPECT_TRUE(NotificationCenter::Scheduled().empty());
}

// Below the wheel's level, where no free spin can call the player back.
TEST_F(NotificationTest, WithNothingDueInEightHoursOnlyTheShortAndLongRemindersGo) {
  Play("start-at 11\nuntil playButton\nwait 1");
  G::gameSupport->notificationHandler->ScheduleLocalNotification();
  const auto scheduled = NotificationCenter::Scheduled();
  // Stops the test here on a wrong count, since the lines below index both entries.
  ASSERT_EQ(scheduled.size(), 2u);
  EXPECT_EQ(scheduled[0].id, 1);
  EXPECT_EQ(scheduled[1].id, 2);
  EXPECT_EQ(scheduled[1].title, "Your spa misses you");
}

TEST_F(NotificationTest, UnlimitedLivesChangeTheThreeHourReminder) {
  Play("start-at 12\nuntil playButton\nwait 1");
  // The 7200 s are two hours, so they run out before a three-hour reminder would arrive. Only the
  // title is checked below, not the hour.
  G::playerCurrencyService->TryDeposit(PlayerCurrency::InfiniteEnergy(TimeSpan::FromSeconds(7200)),
                                       CurrencyOperationContext::Debug());
  G::gameSupport->notificationHandler->ScheduleLocalNotification();
  EXPECT_EQ(ScheduledTitles().front(), "Unlimited lives!");
}

// The system's deliveries outlive the manager that a new game replaces; a manager that is gone hears none of them, and
// so never takes one meant for the manager that came after it.
TEST_F(NotificationTest, AManagerThatIsGoneHearsNoDelivery) {
  Play("start-at 12\nuntil playButton\nwait 1");
  // The optional gives both managers the same storage, so a listener left behind by the first
  // would reach the second through its old address.
  std::optional<NotificationManager> manager(std::in_place);
  Detach(manager->Initialize([](const PushNotifData&) { return true; }, 0));
  StepFrames(3);
  manager.reset();
  manager.emplace();  // in the same place, never initialised, so it listens to nothing
  manager->AddLocalNotification(7, 0, "Due now", "", 0);
  manager->ScheduleLocalNotifications();
  Play("wait 3");
  // The entry still pending shows that the delivery reached no one: a listener left from the first
  // manager would have acted on this one's list.
  EXPECT_EQ(manager->pendingNotifications.size(), 1u);
}

// Uses a manager of its own beside the game's, so a test can decide whether a payload is taken and
// count the offers.
class PushPayloadTest : public GameTest {
 protected:
  void SetUp() override {
    Boot();
    Detach(manager.Initialize(
        [this](const PushNotifData& data) {
          // Records the offer before answering, so refused payloads count too. The answer is read
          // from the field at each call, which lets a test change it midway.
          offered.push_back(data);
          return accepting;
        },
        0));
    StepFrames(3);
  }
  NotificationManager manager;
  std::vector<PushNotifData> offered;
  bool accepting = true;
};

TEST_F(PushPayloadTest, PayloadsAreTypedByTheirKeys) {
  // A gift with a url is a type of its own, not a plain gift, and an origin counts only by its
  // value: "elsewhere" gives None, yet the payload is still cached.
  const struct {
    std::map<std::string, std::string> data;
    PushNotifType type;
  } cases[] = {
      {{{"giftID", "g1"}, {"url", "https://x"}, {"body", "b"}}, PushNotifType::GiftURL},
      {{{"giftID", "g2"}, {"body", "b"}}, PushNotifType::Gift},
      {{{"url", "https://x"}, {"body", "b"}}, PushNotifType::URL},
      {{{"origin", "helpshift"}, {"body", "b"}}, PushNotifType::HelpshiftSupport},
      {{{"origin", "elsewhere"}, {"body", "b"}}, PushNotifType::None},
  };
  for (const auto& row : cases) {
    // Empties the cache between rows, so that the single entry checked below belongs to this row.
    manager.cacheData.clear();
    manager.ProcessPushNotif(row.data);
    ASSERT_EQ(manager.cacheData.size(), 1u);
    EXPECT_EQ(manager.cacheData[0].data.type, row.type);
  }
}

TEST_F(PushPayloadTest, APayloadIsCachedOnceAndOfferedUntilTaken) {
  const std::map<std::string, std::string> payload = {{"giftID", "spring"}, {"body", "A gift"}};
  manager.ProcessPushNotif(payload);
  manager.ProcessPushNotif(payload);
  EXPECT_EQ(manager.cacheData.size(), 1u);
  accepting = false;
  // Each Update offers the waiting payload again, so two refusals make two offers and leave the
  // cache as it was.
  manager.Update();
  manager.Update();
  EXPECT_EQ(offered.size(), 2u);
  EXPECT_EQ(manager.cacheData.size(), 1u) << "a refused payload waits";
  accepting = true;
  manager.Update();
  EXPECT_TRUE(manager.cacheData.empty());
}

TEST_F(PushPayloadTest, AGiftClaimedBeforeIsDroppedOnArrivalAlsoAfterARestart) {
  G::gameSupport->notificationHandler->OnReceiveData(
      {.giftID = "spring", .message = "A gift", .type = PushNotifType::Gift});
  manager.ClaimGiftID("spring");
  // A second manager stands in for the restart: it can know of the claim only from what the first
  // one stored.
  NotificationManager later;
  Detach(later.Initialize([](const PushNotifData&) { return true; }, 0));
  StepFrames(3);
  // The url differs from the first delivery, yet the payload is dropped, because the gift's id
  // alone decides.
  later.ProcessPushNotif({{"giftID", "spring"}, {"url", "https://x"}, {"body", "A gift"}});
  EXPECT_TRUE(later.cacheData.empty());
  // Forgetting the processed ids lets the same gift in again, which shows that the drop above came
  // from that record.
  later.ClearProcessedPushData();
  later.ProcessPushNotif({{"giftID", "spring"}, {"body", "A gift"}});
  EXPECT_EQ(later.cacheData.size(), 1u);
}

TEST_F(PushPayloadTest, TheGameTakesNothingWhileAnAdvertPlays) {
  G::gameSupport->adsHandler->skipVideo = false;
  // Sets the flag by hand instead of playing an advert, so the two calls differ in nothing else.
  Zoq::Ads()->showingAds = true;
  EXPECT_FALSE(G::gameSupport->notificationHandler->OnReceiveData({.message = "Hello"}));
  Zoq::Ads()->showingAds = false;
  EXPECT_TRUE(G::gameSupport->notificationHandler->OnReceiveData({.message = "Hello"}));
}

TEST_F(PushPayloadTest, TheTwoDeepLinksAreKnownAndAnyOtherAddressIsOpened) {
  using DeepLink = NotificationHandler::DeepLink;
  NotificationHandler& handler = *G::gameSupport->notificationHandler;
  std::vector<std::string> opened;
  Application::UrlRequested().Add([&opened](const std::string& url) { opened.push_back(url); });
  EXPECT_EQ(handler.ParseDeepLinkData("zoq://openStore", true), DeepLink::OpenStore);
  EXPECT_EQ(handler.ParseDeepLinkData("zoq://purchase:gems_pack_1", true), DeepLink::Purchase);
  EXPECT_EQ(handler.ParseDeepLinkData("https://talvenia-spa.example/news", false), DeepLink::External);
  EXPECT_THAT(opened, testing::ElementsAre("https://talvenia-spa.example/news"));
}

}  // namespace
