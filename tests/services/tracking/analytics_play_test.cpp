// A new player's first thirty levels, as the analytics file tells them.

#include <map>
#include <set>

#include "data/save/user_data.h"
#include "meta/saga/saga_map_service.h"
#include "services/tracking/analytics_file.h"
#include "support/game_test.h"

namespace {

constexpr int kLevelsWon = 29;
// The lesson on replaying a level has the player win level 3 again, for its second star.
constexpr int kLevelsReplayed = 1;

// The blocks that each kind of event must carry, whatever moment sent it: a level's missions by their kind, and
// every economy event.
const std::vector<std::string> kLevelStartBlocks = {
    "mission_data",  "vc_balance", "boosters_data",     "boosters_balance", "items_balance", "monetization_data",
    "live_ops_data", "spa_data",   "performance_check", "vip_data",         "customer_data"};
const std::vector<std::string> kLevelEndBlocks = {
    "mission_data",     "gameplay_data",     "moves_data",    "vc_balance",        "boosters_data",
    "boosters_balance", "items_data",        "items_balance", "monetization_data", "live_ops_data",
    "spa_data",         "performance_check", "vip_data",      "customer_data"};
const std::vector<std::string> kEconomyBlocks = {"mission_data",  "vc_balance",        "boosters_balance",
                                                 "items_balance", "monetization_data", "live_ops_data",
                                                 "spa_data"};

const std::vector<std::string>* RequiredBlocks(const Json& line) {
  if (line["kit"].AsString() != "publisher") return nullptr;
  const std::string event = line["event"].AsString();
  if (event == "economy") return &kEconomyBlocks;
  if (line["mission_type"].AsString() != "main") return nullptr;
  if (event == "mission_started") return &kLevelStartBlocks;
  if (event == "mission_completed") return &kLevelEndBlocks;
  return nullptr;
}

// What the saga paid on the way: each of these moments is reported at least once, with what it gave.
const struct {
  const char* purchaseName;
  const char* location;
  bool receives;
} kEconomyMoments[] = {
    {"level_complete", "level_complete", true},
    {"key_chest_world1_lvl", "after_level_flow", true},
    {"new_spa_unlocked", "new_spa_popup", true},
    {"upgrade_station", "", false},  // From wherever the upgrade window was opened.
};

void ExpectEachClaimReportsAllThatItPaid(const std::vector<Json>& lines);

class AnalyticsPlayTest : public GameTest {
 protected:
  // From an empty folder, lessons and all, as a new player meets the game.
  void PlayToThirty() {
    game.Boot();
    game.WaitUntilReady();
    Play("play-to 30");
    lines = ReadAnalytics();
  }

  std::vector<Json> lines;
};

TEST_F(AnalyticsPlayTest, ThirtyLevelsReportEachLevelItsBlocksAndEveryClaimWhatItPaid) {
  PlayToThirty();

  EXPECT_EQ(EventsNamed(lines, "publisher", "game_start").size(), 1);
  const auto sessions = EventsNamed(lines, "publisher", "session_start");
  ASSERT_EQ(sessions.size(), 1);
  EXPECT_EQ(sessions[0]["session_number"].AsInteger(), 1);

  for (const Json& line : lines) {
    const std::vector<std::string>* required = RequiredBlocks(line);
    if (!required) continue;
    for (const std::string& block : *required) {
      EXPECT_TRUE(line["data"][block].IsMap())
          << line["event"].AsString() << " without " << block << ": " << line.Dump();
    }
  }

  // Every level won starts and completes once, under its own place on its map.
  std::set<std::pair<int64_t, std::string>> started, completed;
  for (const Json& start : EventsNamed(lines, "publisher", "mission_started")) {
    const Json& mission = start["data"]["mission_data"];
    started.emplace(mission["mission_name_id"]["i32"].AsInteger(), start["mission_id"].AsString());
  }
  // The first dollar dash opens after level 10, and each of its tiers reached completes a live-event mission.
  int raceTiers = 0;
  for (const Json& done : EventsNamed(lines, "publisher", "mission_completed")) {
    if (done["mission_type"].AsString() == "live_ops") {
      EXPECT_EQ(done["mission_name"].AsString(), "cash_frenzy") << done.Dump();
      ++raceTiers;
      continue;
    }
    const Json& mission = done["data"]["mission_data"];
    completed.emplace(mission["mission_name_id"]["i32"].AsInteger(), done["mission_id"].AsString());
    EXPECT_EQ(done["mission_type"].AsString(), "main") << done.Dump();
  }
  EXPECT_GT(raceTiers, 0);
  EXPECT_EQ(completed.size(), kLevelsWon);
  EXPECT_TRUE(std::ranges::includes(started, completed));

  // A level's economy event holds its star and its coins, and the balances that followed.
  const auto levelRewards = EventsNamed(lines, "publisher", "economy");
  int levelsPaid = 0;
  for (const Json& economy : levelRewards) {
    if (economy["purchase_name"].AsString() != "level_complete") continue;
    ++levelsPaid;
    std::set<std::string> received;
    for (const Json& item : economy["received"]["items"].AsItems()) received.insert(item["name"].AsString());
    for (const Json& coin : economy["received"]["virtual_currencies"].AsItems())
      received.insert(coin["name"].AsString());
    EXPECT_TRUE(received.contains("star")) << economy.Dump();
    EXPECT_EQ(WidthOf(economy["data"]["vc_balance"]["soft"]), "i64");
  }
  EXPECT_EQ(levelsPaid, kLevelsWon + kLevelsReplayed);
  EXPECT_EQ(EventsNamed(lines, "attribution", "level_complete").size(), kLevelsWon + kLevelsReplayed);

  for (const auto& [purchaseName, location, receives] : kEconomyMoments) {
    int seen = 0;
    for (const Json& economy : levelRewards) {
      if (!economy["purchase_name"].AsString().starts_with(purchaseName)) continue;
      ++seen;
      if (*location) EXPECT_EQ(economy["purchase_location"].AsString(), location) << economy.Dump();
      const Json& side = receives ? economy["received"] : economy["spent"];
      EXPECT_FALSE(side["items"].AsItems().empty() && side["virtual_currencies"].AsItems().empty()) << economy.Dump();
    }
    EXPECT_GT(seen, 0) << purchaseName;
  }
  ExpectEachClaimReportsAllThatItPaid(lines);
}

// What a claim paid, by the names that the events give the currencies, each amount added up.
std::map<std::string, int64_t> ByTrackingName(const std::vector<PlayerCurrencyContainer>& containers) {
  std::map<std::string, int64_t> amounts;
  for (const PlayerCurrencyContainer& container : containers) {
    for (const PlayerCurrency& currency : container.Items) {
      const auto name = PlayerCurrency::AsStringTrackingNew.find(currency.type);
      if (name != PlayerCurrency::AsStringTrackingNew.end()) amounts[name->second] += currency.count;
    }
  }
  return amounts;
}

std::map<std::string, int64_t> Received(const Json& economy) {
  std::map<std::string, int64_t> amounts;
  for (const char* side : {"items", "virtual_currencies"}) {
    for (const Json& entry : economy["received"][side].AsItems()) {
      amounts[entry["name"].AsString()] += entry["amount"].AsInteger();
    }
  }
  return amounts;
}

// Each chest and spa claimed on the way reports the whole of what it paid.
void ExpectEachClaimReportsAllThatItPaid(const std::vector<Json>& lines) {
  std::vector<std::map<std::string, int64_t>> chestEvents, spaEvents;
  for (const Json& economy : EventsNamed(lines, "publisher", "economy")) {
    const std::string name = economy["purchase_name"].AsString();
    if (name.starts_with("key_chest")) chestEvents.push_back(Received(economy));
    if (name == "new_spa_unlocked") spaEvents.push_back(Received(economy));
  }
  std::vector<std::map<std::string, int64_t>> chestsPaid, spasPaid;
  const SagaMapService& saga = *G::sagaMapService;
  for (int chest = 1; chest <= G::userData->Progress.SagaChestClaimedId; ++chest) {
    const auto rewards = saga.GetSagaMapChestRewards(chest);
    const bool standsForSpa = std::ranges::any_of(rewards, [](const PlayerCurrencyContainer& container) {
      return std::ranges::any_of(container.Items,
                                 [](const PlayerCurrency& item) { return item.type == CurrencyType::NextSpaIcon; });
    });
    // A chest that opens a spa is paid out by the spa's claim.
    if (!standsForSpa) chestsPaid.push_back(ByTrackingName(rewards));
  }
  for (int spa = 2; spa <= G::userData->Progress.SageLocationClaimedId; ++spa) {
    spasPaid.push_back(ByTrackingName(saga.GetMapSpaLocationRewards(spa)));
  }
  EXPECT_GE(chestsPaid.size(), 2);
  EXPECT_EQ(chestEvents, chestsPaid);
  EXPECT_GE(spasPaid.size(), 1);
  EXPECT_EQ(spaEvents, spasPaid);
}

}  // namespace
