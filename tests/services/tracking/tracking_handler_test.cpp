// The analytics handler's clock, channels and once-per-install stores, and the blocks that its events carry.

#include "services/tracking/tracking_handler.h"
#include "app/game_support.h"
#include "app/parameter.h"
#include "data/save/save_data_manager.h"
#include "data/save/user_data.h"
#include "drive/start_at.h"
#include "framework/util/payload.h"
#include "framework/zoq.h"
#include "meta/upgrades/opened_from.h"
#include "platform/storage/database.h"
#include "server/social_manager.h"
#include "services/tracking/analytics_file.h"
#include "services/tracking/tracking_manager.h"
#include "simulation/level/level_data_storage.h"
#include "simulation/level/level_progress.h"
#include "simulation/stations/station_type.h"
#include "support/game_test.h"
#include "ui/popups/no_internet_reason.h"

namespace {

// Checks the analytics handler of a booted game by calling its Track and FillPayload methods and
// then reading the analytics file, the payload blocks or the saved TrackingData record. Tests of
// events mostly run in one order: Forget passes over what is already written, a Track call sends,
// and NewEvents or OneNewEvent looks at the lines added since. The reading position moves past the
// lines of every kit and event, not just the one asked for. A test that wants a second event from
// the same stretch therefore reads the whole file again through ReadAnalytics.
class TrackingHandlerTest : public GameTest {
 protected:
  void SetUp() override { Boot(); }

  // Looked up at each call, so a test that quits and boots again does not keep a reference to the
  // earlier game's handler.
  static TrackingHandler& Handler() { return *G::gameSupport->trackingHandler; }
  static TrackingData& Data() { return *Handler().trackingData; }

  // The lines of one event written since the last call.
  std::vector<Json> NewEvents(std::string_view kit, std::string_view event) {
    const std::vector<Json> lines = ReadAnalytics();
    // With 10 lines seen and 13 in the file, this copies the last three. The minimum keeps the
    // start inside the vector if the file has become shorter than the remembered count, in which
    // case nothing is fresh.
    const std::vector<Json> fresh(lines.begin() + static_cast<std::ptrdiff_t>(std::min(seen, lines.size())),
                                  lines.end());
    seen = lines.size();
    return EventsNamed(fresh, kit, event);
  }
  // The result is dropped; the call is made only to move the reading position to the end of the
  // file.
  void Forget() { NewEvents("", ""); }
  // The one line of an event written since the last call; an empty one, and a failure, where there are more or none.
  Json OneNewEvent(std::string_view kit, std::string_view event) {
    const std::vector<Json> sent = NewEvents(kit, event);
    // ASSERT_EQ cannot be used in a function that returns a value, so the failure is recorded here
    // and the next line picks the fallback.
    EXPECT_EQ(sent.size(), 1) << event;
    return sent.size() == 1 ? sent[0] : Json();
  }

  // Starting from zero, a first read without Forget would include the events written during the
  // boot.
  size_t seen = 0;
};

// Only time in the foreground is play: a night in the background or a closed game adds nothing.
// The record's counts, damaged or removed in the preferences, come back from the copy written with the last save.
TEST_F(TrackingHandlerTest, ADamagedRecordComesBackFromTheCopy) {
  Data().iapOrder = 3;
  Data().installTime = 1'700'000'000;
  G::Save(false);
  const std::filesystem::path store = game.Options().dataFolder / "preferences.db";
  // One statement leaves a value that breaks off in the middle of its JSON, the other leaves no
  // entry, so both an unreadable and an absent record are covered. The values are set only once
  // above, so the second round also relies on what the first one restored.
  for (const std::string_view damage : {"UPDATE entries SET value = '{\"iapOrder\":[' WHERE key = 'trackingData'",
                                        "DELETE FROM entries WHERE key = 'trackingData'"}) {
    SCOPED_TRACE(damage);
    // The game is closed before its preferences are edited, so that it cannot write its intact
    // record over the damage.
    game.Quit();
    Database(store).Run(damage);
    Boot();
    EXPECT_EQ(Data().iapOrder, 3);
    EXPECT_EQ(Data().installTime, 1'700'000'000);
  }
}

TEST_F(TrackingHandlerTest, PlayTimeGrowsOnlyByForegroundSteps) {
  const int32_t active = Data().playTimeActiveInSeconds;
  const int32_t total = Data().playTimeTotalInSeconds;
  Play("wait 30");
  // The clock counts in steps of five seconds, so a wait of 30 may show up as one step fewer or
  // more.
  EXPECT_NEAR(Data().playTimeActiveInSeconds - active, 30, 5);
  EXPECT_NEAR(Data().playTimeTotalInSeconds - total, 30, 5);

  const int32_t beforeNight = Data().playTimeTotalInSeconds;
  // Ten hours pass here; if they were counted, the total would rise by 36000 instead of by one
  // step at most.
  Play("skip 36000");
  Play("wait 1");
  EXPECT_LE(Data().playTimeTotalInSeconds - beforeNight, 5);

  G::Save(false);
  const int32_t beforeRestart = Data().playTimeTotalInSeconds;
  game.Quit();
  // The wall clock moves on by two hours while no game is running. The allowance of 20 seconds
  // below is for the boot, far less than the 7200 that a counted absence would add.
  WallClock::Skip(TimeSpan::FromSeconds(7200));
  Boot();
  EXPECT_LE(Data().playTimeTotalInSeconds - beforeRestart, 20);
  EXPECT_GE(Data().sessionNumber, 2);
}

TEST_F(TrackingHandlerTest, ThePlayTimeClockStepsEveryFiveSecondsFromTheFirst) {
  // This handler is separate from the game's own, so only the Update calls below feed it, and it
  // is given a fresh record to count into.
  TrackingHandler clock;
  clock.trackingData = std::make_shared<TrackingData>();
  // 299 frames make about 4.98 seconds, just short of a step. Two more make about 5.02; stopping
  // at exactly 300 would leave the outcome to rounding in the summed floats.
  for (int frame = 0; frame < 299; ++frame) clock.Update(1.0f / 60);
  EXPECT_EQ(clock.trackingData->playTimeActiveInSeconds, 0);
  for (int frame = 0; frame < 2; ++frame) clock.Update(1.0f / 60);
  EXPECT_EQ(clock.trackingData->playTimeActiveInSeconds, 5);
  EXPECT_EQ(clock.playTimeSessionInSeconds, 5);
  // A single update of 600 seconds still adds one step of five, so the total goes from 5 to 10 and
  // not to 605. One very long frame cannot inflate the play time.
  clock.Update(600);
  EXPECT_EQ(clock.trackingData->playTimeTotalInSeconds, 10);
}

TEST_F(TrackingHandlerTest, AnAttributionMilestoneIsSentOncePerInstall) {
  Forget();
  Handler().TrackUniqueAdjustEvent(AdjustTrackingType::SpaComplete3);
  Handler().TrackUniqueAdjustEvent(AdjustTrackingType::SpaComplete3);
  EXPECT_EQ(NewEvents("attribution", "spa_complete_3").size(), 1);
  // The milestone is remembered in the record under the enumerator's name, and the second call
  // must not add it again.
  EXPECT_EQ(std::ranges::count(Data().adjustEventSent, "SpaComplete3"), 1);

  Handler().TrackAdjustEvent(AdjustTrackingType::LevelComplete, "12");
  Handler().TrackAdjustEvent(AdjustTrackingType::D1Retained, "12");
  // This read also passes over the line of the D1Retained call, so the check on the named-event
  // kit below has to go through the whole file.
  const auto levels = NewEvents("attribution", "level_complete");
  ASSERT_EQ(levels.size(), 1);
  EXPECT_EQ(levels[0]["partner"]["level_complete"].AsString(), "12");
  EXPECT_EQ(levels[0]["callback"]["env"].AsString(), "prod");
  EXPECT_FALSE(levels[0]["token"].AsString().empty());
  // The named-event kit hears of each attribution event too.
  EXPECT_EQ(EventsNamed(ReadAnalytics(), "events", "d1_retained").size(), 1);
}

TEST_F(TrackingHandlerTest, AttributionNamesKeepTheirDigitsAndOldSpellings) {
  // The names do not follow one spelling rule: SpaComplete10 gets an underscore before its number,
  // while PresetEventComplete2 keeps "presetevent" and PurchaseNotVerified keeps "notverified" as
  // one word. Deriving them mechanically from the enumerators would change what is reported.
  const struct {
    AdjustTrackingType type;
    const char* name;
  } cases[] = {
      {AdjustTrackingType::D1Retained, "d1_retained"},
      {AdjustTrackingType::IAPPurchase, "iap_purchase"},
      {AdjustTrackingType::LevelComplete_10, "level_complete_10"},
      {AdjustTrackingType::PurchaseNotVerified, "purchase_notverified"},
      {AdjustTrackingType::WatchRewarded15, "watch_rewarded_15"},
      {AdjustTrackingType::SpaComplete10, "spa_complete_10"},
      {AdjustTrackingType::PresetEventComplete2, "presetevent_complete_2"},
      {AdjustTrackingType::LevelComplete, "level_complete"},
  };
  for (const auto& [type, name] : cases) {
    EXPECT_EQ(Handler().adjustTrackingItems.at(ToInt(type)).eventName, name);
  }
}

// The shop, adverts and the wheel report from the lobby, where no level is loaded.
TEST_F(TrackingHandlerTest, BlocksInTheLobbyGiveZerosOfTheirOwnWidths) {
  game.Quit();
  StartAt(game, 12);
  // A player who has not met the first dollar dash, whose claims would stand over the lobby after the level.
  G::userData->dollarDashData.hasShownUnlockFTUE = false;
  Play("play-to 13\nuntil playButton\nwait 1");
  // The progress of the finished level must still be there with earnings above zero. Otherwise the
  // zeros below would prove nothing, as there would be no old figures that could leak into the
  // lobby's blocks.
  ASSERT_TRUE(G::levelProgress && G::levelProgress->TotalEarnings() > 0) << "a level was played before the lobby";
  AdditionalData d;
  Handler().FillPayloadGameplayData(d);
  Handler().FillPayloadItemsData(d);
  Handler().FillPayloadMovesData(d);
  Handler().FillPayloadVirtualCurrencyBalance(d);
  Handler().FillPayloadCustomerData(d);
  const Json json = d.ToTypedJson();
  for (const char* key : {"reached_score", "cash_collected", "likes_collected", "services_fulfilled_green"}) {
    // The fallback of -1 tells a zero that was written as i32 from a key that is missing or has
    // another width.
    EXPECT_EQ(json["gameplay_data"][key]["i32"].AsInteger(-1), 0) << key;
  }
  // Only the width is checked, so the test does not depend on how many hearts the player holds.
  EXPECT_EQ(WidthOf(json["gameplay_data"]["hearts_count"]), "i64");
  EXPECT_EQ(json["items_data"]["items_taken"]["i32"].AsInteger(-1), 0);
  EXPECT_EQ(json["moves_data"]["null_moves"]["i32"].AsInteger(-1), 0);
  EXPECT_EQ(json["customer_data"]["grumpy"]["i32"].AsInteger(-1), 0);
  EXPECT_EQ(WidthOf(json["vc_balance"]["soft"]), "i64");
}

TEST_F(TrackingHandlerTest, TheMissionBlockNamesTheStepAndTheMonetisationBlockItsTrigger) {
  const struct {
    bool softFail, revive;
    const char* stepName;
  } steps[] = {{false, false, ""}, {true, false, "soft_fail"}, {false, true, "revive"}, {true, true, "revive"}};
  // With both flags set the revive wins over the soft fail, as the last row expects.
  for (const auto& [softFail, revive, stepName] : steps) {
    AdditionalData d;
    Handler().FillPayloadMissionData(d, false, softFail, revive);
    const AdditionalData& mission = d["mission_data"].As<AdditionalData>();
    const AnalyticsValue* step = mission.Find("step_name");
    // A block without step_name and one with an empty step_name both satisfy the first row.
    EXPECT_EQ(step ? step->As<std::string>() : "", stepName);
    EXPECT_TRUE(mission["mission_attempt"].Is<int32_t>());
  }
  AdditionalData noTrigger, trigger;
  Handler().FillPayloadMonetizationData(noTrigger, "");
  Handler().FillPayloadMonetizationData(trigger, "icon");
  EXPECT_FALSE(noTrigger["monetization_data"].As<AdditionalData>().Contains("trigger"));
  EXPECT_EQ(trigger["monetization_data"].As<AdditionalData>()["trigger"].As<std::string>(), "icon");

  AdditionalData global;
  Handler().FillPayloadGlobal(global);
  // Both ends are read as 64-bit numbers; this value lies far below what 32 bits can hold.
  EXPECT_EQ(global["end_pass_duration"].As<int64_t>(), -62135596800);
  EXPECT_EQ(global["start_pass_duration"].As<int64_t>(), 0);
}

TEST_F(TrackingHandlerTest, ProductsMergeOneSpasManagersAndKeepCoinsApart) {
  TrackingHandler::Product product;
  Handler().ParseCurrenciesToProductEconomyObjects(product,
                                                   std::vector<PlayerCurrency>{{CurrencyType::PremiumManager, 1, 2},
                                                                               {CurrencyType::PremiumManager, 1, 2},
                                                                               {CurrencyType::PremiumManager, 1, 3},
                                                                               PlayerCurrency::Coins(100),
                                                                               PlayerCurrency::Coins(50),
                                                                               PlayerCurrency::BoostCoins(1),
                                                                               {CurrencyType::MoreTime, 1}});
  // Seven currencies become four items, in the order they came. The two managers of spa 2 merge
  // into one item with amount 2, the manager of spa 3 stays separate, and the boost coin and the
  // extra time follow.
  ASSERT_EQ(product.items.size(), 4);
  EXPECT_EQ(product.items[0].type, "PremiumManagerSpa2");
  EXPECT_EQ(product.items[0].amount, 2);
  EXPECT_EQ(product.items[1].type, "PremiumManagerSpa3");
  EXPECT_EQ(product.items[2].type, "power_up");
  EXPECT_EQ(product.items[3].type, "revive");
  // The coins are not added up to 150: the 100 and the 50 stay two entries. The boost coin is not
  // counted here, as it went among the items.
  ASSERT_EQ(product.virtualCurrencies.size(), 2);
  EXPECT_EQ(product.virtualCurrencies[0].type, "soft");
}

TEST_F(TrackingHandlerTest, EconomyEventsNameWhatWasBoughtAndWhere) {
  Forget();
  const std::vector<PlayerCurrency> price = {PlayerCurrency::Coins(300)};
  Handler().TrackUpgradeEconomyEvent(3, StationType::Massage, 0, OpenedFrom::Building, false, price);
  Handler().TrackUpgradeEconomyEvent(3, StationType::Massage, 2, OpenedFrom::Level, false, price);
  const auto upgrades = NewEvents("publisher", "economy");
  ASSERT_EQ(upgrades.size(), 2);
  // The product id joins the station, the upgraded property and the level: index 0 gives "speed"
  // and index 2 gives "cost", both with level 3.
  EXPECT_EQ(upgrades[0]["product_id"].AsString(), "massage_speed_3");
  EXPECT_EQ(upgrades[1]["product_id"].AsString(), "massage_cost_3");
  EXPECT_EQ(upgrades[0]["purchase_location"].AsString(), "building");
  EXPECT_TRUE(upgrades[0]["data"]["gameplay_data"].IsMap());
  EXPECT_EQ(upgrades[0]["receipt_status"].AsString(), "no_validation");

  const struct {
    OpenedFrom from;
    const char* location;
  } exchanges[] = {{OpenedFrom::Lottery, "exchange_spinwheel"},
                   {OpenedFrom::Offer, "exchange_offer"},
                   {OpenedFrom::Building, "exchange_upgrade"},
                   {OpenedFrom::Level, "exchange_upgrade"}};
  // An exchange opened from a building and one opened from a level share one location. Reading
  // inside the loop also proves that each exchange sends exactly one economy event.
  for (const auto& [from, location] : exchanges) {
    Handler().TrackCurrencyExchangeEconomyEvent(PlayerCurrency::Gems(5), PlayerCurrency::Coins(500), from);
    EXPECT_EQ(OneNewEvent("publisher", "economy")["purchase_location"].AsString(), location);
  }

  Handler().TrackBuyExtraCustomer(9, WinType::TimeSpent);
  Handler().TrackBuyExtraCustomer(9, WinType::Customers);
  const auto revives = NewEvents("publisher", "economy");
  ASSERT_EQ(revives.size(), 2);
  // The item bought follows from the win type: a level won by time gives more time, and one won by
  // customers gives more customers.
  EXPECT_EQ(revives[0]["received"]["items"].AsItems().at(0)["name"].AsString(),
            PlayerCurrency::AsStringTrackingNew.at(CurrencyType::MoreTime));
  EXPECT_EQ(revives[1]["received"]["items"].AsItems().at(0)["name"].AsString(),
            PlayerCurrency::AsStringTrackingNew.at(CurrencyType::MoreCustomers));

  // The first spa, passed with no rewards, must not produce an economy event.
  Handler().TrackUnlockNewSpa(1, {});
  EXPECT_TRUE(NewEvents("publisher", "economy").empty());
  Handler().TrackCompleteSpa(11);
  Handler().TrackCompleteSpa(4);
  // The repeated call for spa 4 must not send its milestone a second time.
  Handler().TrackCompleteSpa(4);
  EXPECT_EQ(NewEvents("attribution", "spa_complete_4").size(), 1);
}

TEST_F(TrackingHandlerTest, TheNoInternetWindowIsToldByOneOfItsFourReasons) {
  Forget();
  const struct {
    NoInternetReason reason;
    const char* told;
  } rows[] = {{NoInternetReason::NoInternet, "No internet connection"},
              {NoInternetReason::FailedGetTime, "Failed get time"},
              {NoInternetReason::FailedDownloadHeader, "Failed download header data"},
              {NoInternetReason::FailedDownloadBundle, "Failed download asset bundle"},
              {NoInternetReason::NoRoomForDownload, "Failed download asset bundle"}};
  // Five reasons lead to four texts, because a lack of room is told in the same words as a failed
  // bundle download. Each report must be a single event.
  for (const auto& [reason, told] : rows) {
    Handler().TrackNoInternetPopup(reason, "https://content.example/bundle");
    const Json sent = OneNewEvent("publisher", "ui_interaction");
    EXPECT_EQ(sent["ui_name"].AsString(), "no_internet") << told;
    EXPECT_EQ(sent["data"]["ftue_data"]["no_internet_reason"].AsString(), told);
  }
}

TEST_F(TrackingHandlerTest, ALevelMilestoneGoesOutOnceAndTheHundredthHasNone) {
  ASSERT_TRUE(G::levelDataStorage);
  // The index counts from zero, so 99 stands for level 100 and 109 for level 110. The handler
  // takes the level from the shared storage, so the index has to be set before the call.
  const auto complete = [](int levelIndex) {
    G::levelDataStorage->LevelIndex = levelIndex;
    Handler().TrackLevelComplete(G::LastLevelInfoData(), {});
  };
  // Counts over the whole file and leaves the reading position alone. The trailing underscore in
  // the prefix keeps the plain level_complete events out of the count.
  const auto milestones = [] {
    return std::ranges::count_if(ReadAnalytics(), [](const Json& line) {
      return line["kit"].AsString() == "attribution" && line["event"].AsString().starts_with("level_complete_");
    });
  };
  Forget();
  const auto before = milestones();
  complete(99);
  EXPECT_EQ(milestones(), before);
  complete(109);
  complete(109);
  EXPECT_EQ(milestones(), before + 1);
  EXPECT_EQ(EventsNamed(ReadAnalytics(), "attribution", "level_complete_110").size(), 1);
  // The plain event goes out for each of the three completions so far, repeated or not; only the
  // numbered milestone is limited to once. This read also passes over their economy events, so the
  // next check finds just the one from level 3.
  EXPECT_EQ(NewEvents("attribution", "level_complete").size(), 3);
  complete(2);
  const auto rewards = NewEvents("publisher", "economy");
  ASSERT_EQ(rewards.size(), 1);
  // The star is there even when the level paid nothing else.
  EXPECT_EQ(rewards[0]["received"]["items"].AsItems().back()["name"].AsString(), "star");
}

TEST_F(TrackingHandlerTest, FirstTimeStepsAreKeptOnceAndSentNowhere) {
  Forget();
  Handler().TrackFTUEGameplay("Gameplay_NextMap");
  Handler().TrackFTUEGameplay("Gameplay_NextMap");
  for (const char* step : {"GameplayStart", "Gameplay_NextMap", "GameplayEnd"}) {
    // The record keeps a hash of each step's name, not the text. The test itself reports only
    // Gameplay_NextMap, yet the start and end steps must be on record once as well.
    EXPECT_EQ(std::ranges::count(Data().tutorialEventSent, Util::Hash(step)), 1) << step;
  }
  EXPECT_TRUE(NewEvents("publisher", "mission_step").empty());

  Handler().TrackFTUEStation(StationType::CashRegister);
  // Steps of stations are kept as bits, so any value other than zero shows that one was recorded.
  EXPECT_NE(Data().tutorialStationBitflag1, 0);
}

TEST_F(TrackingHandlerTest, ARoomsStartNamesNoSpotAndItsStepsNameTheirs) {
  Forget();
  Handler().TrackHomeDecorNewRoomStarted("cottage", 1);
  Handler().TrackHomeDecorDecorationPlaced("cottage", 1, true, 2, 0);
  const auto started = NewEvents("publisher", "mission_started");
  ASSERT_EQ(started.size(), 1);
  EXPECT_EQ(started[0]["mission_type"].AsString(), "meta");
  EXPECT_EQ(started[0]["mission_id"].AsString(), "1");
  const Json& data = started[0]["data"];
  // A room's start is not about a spot, so the key is left out altogether; a zero would read as a
  // real spot or option.
  EXPECT_TRUE(data["mission_data"]["decoration_spot"].IsNull());
  EXPECT_TRUE(data["gameplay_data"]["is_optional"].IsNull());
  EXPECT_EQ(data["live_ops_data"].AsMembers().size(), 1);
  // The read for mission_started has already moved past the step, so the whole file is searched
  // and the latest step taken.
  const auto steps = EventsNamed(ReadAnalytics(), "publisher", "mission_step");
  ASSERT_FALSE(steps.empty());
  const Json& step = steps.back();
  EXPECT_EQ(step["data"]["mission_data"]["decoration_spot"]["i32"].AsInteger(), 2);
  // Option 0 is a valid choice, and the fallback of -1 keeps it distinct from a missing value.
  EXPECT_EQ(step["data"]["mission_data"]["decoration_option"]["i32"].AsInteger(-1), 0);
  EXPECT_TRUE(step["data"]["gameplay_data"]["is_optional"].AsBool());
  EXPECT_EQ(step["reward"]["product"]["items"].AsItems().at(0)["type"].AsString(), "progression");
}

// The stand-in kits' events for the live-ops service wait until they are delivered, and the service keeps them.
TEST_F(TrackingHandlerTest, NamedEventsReachTheLiveOpsService) {
  Handler().TrackFirebaseEvent_("ad_impression_test", {{"value", "0.5"}, {"currency", "USD"}});
  // Delivery has to finish before the service is asked, or the event might still be waiting on the
  // client's side.
  Await(Zoq::Tracking()->DeliverEvents());
  const auto stored = Await(Zoq::Social()->GetPublishedEvents());
  ASSERT_TRUE(stored.has_value());
  const auto found = std::ranges::find(*stored, "ad_impression_test", &api::PublishedEvent::name);
  ASSERT_NE(found, stored->end());
  EXPECT_EQ(found->metadata.at("value"), "0.5");
  // After the delivery nothing may be left in the queue, or the same event could go out again.
  EXPECT_TRUE(EventAnalytics::TakeUndelivered().empty());
}

}  // namespace
