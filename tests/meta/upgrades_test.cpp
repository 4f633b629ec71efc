/*
 * Checks station upgrades from the price tables through to the level that shows them. The first
 * fixture writes its own unlock, upgrade and price rows, has the upgrade service take them up, and
 * then compares the station's card, single purchases and the bulk list against coins and saved
 * levels. The second fixture buys through the same service but plays a level afterwards, to see
 * the upgrade animation. Both reach the game through its global services, so a purchase or a won
 * level carries over to the later checks of the same test.
 */
#include <algorithm>

#include "data/db/db_service.h"
#include "data/save/user_data.h"
#include "engine/motion/animator.h"
#include "meta/saga/saga_map_service.h"
#include "meta/upgrades/station_upgrade_info.h"
#include "meta/upgrades/upgrade_service.h"
#include "simulation/stations/station.h"
#include "simulation/stations/station_factory.h"
#include "support/game_test.h"
#include "support/level_test.h"

// The first spa has only the massage table, with the steps that each test gives it.
class UpgradesTest : public GameTest {
 protected:
  static constexpr StationType kTable = StationType::Massage;
  static constexpr StationTaskType kMassage = StationTaskType::Massage;
  // Levels count from 1 here, as Design adds level 0 of each group itself.
  struct Step {
    int group, level, priority;
    PlayerCurrency price;
  };

  static UpgradeService& Upgrades() { return *G::upgradeService; }

  // Boots the game first, since the tables it overwrites belong to the running database service.
  // The coins are set last and are the whole budget of the test.
  void Design(std::vector<Step> steps, int64_t coins) {
    Boot();
    DBWrapper& db = *G::dbService->db;
    db.stationUnlockDBs[0].unlockConfigs = {{kTable, 0}};
    auto& rows = db.stationUpgradeDBs[0].configs = {};
    auto& prices = db.stationUpgradePriceDBs[0].configs = {};
    // Each insert goes to the front, so counting down from 2 leaves the free level 0 rows in the
    // order 0, 1, 2, ahead of the test's own steps.
    for (const int group : {2, 1, 0}) steps.insert(steps.begin(), {group, 0, 0, PlayerCurrency::Coins(0)});
    for (const auto& [group, level, priority, price] : steps) {
      rows.push_back({0, kTable, kMassage, group, level, {}, priority});
      // Only group 0 changes the duration: 10 s at level 0, 8 s at level 1 and 6 s at level 2.
      if (group == 0) rows.back().upgrades = {{StationUpgradeType::Duration, 10.0f - 2 * level}};
      prices.push_back({kTable, kMassage, group, level, {price}});
    }
    // Comes after the rows are written, so that the service works from these tables and not from
    // those the game booted with.
    Upgrades().OnPlayerDataLoaded();
    G::sagaMapService->SetCurrentMapCash(coins);
  }

  static std::vector<std::pair<int, int>> BulkSteps() {
    std::vector<std::pair<int, int>> steps;
    for (const auto& step : Upgrades().GetAffordableUpgradeList(0, false)) steps.emplace_back(step.GroupId, step.Level);
    return steps;
  }
};

TEST_F(UpgradesTest, APurchaseDoesWhatItsCardShowedAndSurvivesARestart) {
  Design({{0, 1, 1, PlayerCurrency::Coins(100)}, {0, 2, 2, PlayerCurrency::Coins(500)}}, 150);
  UpgradeEntries entries;
  int focus = -1;
  Upgrades().FillStationUpgradeEntryViews(entries, focus, 0, false);
  // The step from 10 s to 8 s saves 2 of 10, hence 20%.
  const StatsViewData bar = entries.at(focus)->StatsViewData.at(0);
  EXPECT_EQ(bar.PercentageStat, "+20%");
  EXPECT_EQ(bar.AfterUpgradeStat, "8s");

  EXPECT_TRUE(Upgrades().TryUpgradeStation(0, false, kTable, kMassage, 0, [](bool) {}, OpenedFrom::Lobby));
  // The first purchase left 150 - 100 = 50 coins, and the second level costs 500.
  EXPECT_FALSE(Upgrades().TryUpgradeStation(0, false, kTable, kMassage, 0, [](bool) {}, OpenedFrom::Lobby, true));
  EXPECT_EQ(G::sagaMapService->GetCurrentMapCash(), 50);
  EXPECT_EQ(Upgrades().GetStationUpgradeInfos(0, kTable).at(0).Duration, 8);

  G::Load();  // Only what the purchase itself saved.
  EXPECT_EQ(Upgrades().GetCurrentUpgradeStationLevel(0, kTable, kMassage, 0, false), 1);
}

TEST_F(UpgradesTest, TheBulkListStopsAtTheFirstStepThatCoinsDoNotCover) {
  Design({{0, 1, 1, PlayerCurrency::Coins(400)},
          {1, 1, 2, PlayerCurrency::Coins(700)},
          {2, 1, 3, PlayerCurrency::Coins(100)}},
         1000);
  // The 400 step leaves 600, too little for 700. The 100 step would still fit, but it ranks after
  // the one that failed.
  EXPECT_EQ(BulkSteps(), (std::vector{std::pair(0, 1)}));
  Upgrades().UpgradeStationFromList(Upgrades().GetAffordableUpgradeList(0, false), {}, OpenedFrom::Lobby);
  EXPECT_EQ(G::sagaMapService->GetCurrentMapCash(), 600);
}

TEST_F(UpgradesTest, TheBulkListNeitherSkipsALevelNorRepeatsOne) {
  const PlayerCurrency coins = PlayerCurrency::Coins(10);
  Design({{0, 1, 1, PlayerCurrency::Gems(5)}, {0, 2, 2, coins}, {1, 1, -1, coins}, {2, 1, 3, coins}, {2, 2, 0, coins}},
         1000);
  // Coins are no limit here. Group 0 drops out whole, because its gem-priced level 1 bars level 2,
  // yet the other groups go on. Group 2's level 2 ranks ahead of its level 1 (0 against 3) but
  // still has to follow it.
  EXPECT_EQ(BulkSteps(), (std::vector<std::pair<int, int>>{{1, 1}, {2, 1}, {2, 2}}));
}

TEST_F(UpgradesTest, ABulkStepOnlyBuysTheLevelThatItNames) {
  const PlayerCurrency coins = PlayerCurrency::Coins(10);
  Design({{0, 1, 1, coins}, {0, 2, 2, PlayerCurrency::Gems(5)}, {1, 1, 3, coins}}, 1000);
  // A stale list names the first group at its second level: buying the group's next level instead would be wrong.
  Upgrades().UpgradeStationFromList({{0, 2, 0, kMassage, kTable}, {1, 1, 0, kMassage, kTable}}, {}, OpenedFrom::Lobby);
  EXPECT_EQ(Upgrades().GetCurrentUpgradeStationLevel(0, kTable, kMassage, 0, false), 0);
  // A step that is passed over does not stop those after it in the list.
  EXPECT_EQ(Upgrades().GetCurrentUpgradeStationLevel(0, kTable, kMassage, 1, false), 1);
}

// A station's card, the bulk list and the count of what coins can buy agree: a station that first stands in the third
// level can be upgraded once that level has been won.
TEST_F(UpgradesTest, AStationOpensToUpgradesWithTheLevelAfterItsFirst) {
  Design({{0, 1, 1, PlayerCurrency::Coins(100)}}, 1000);
  G::dbService->db->stationUnlockDBs[0].unlockConfigs = {{kTable, 3}};
  for (int won = 0; won <= 3; ++won) {
    // Levels are numbered from 0, so the third win completes level 2. Wins add up from one pass to
    // the next.
    if (won > 0) G::sagaMapService->CompleteLevel({0, won - 1});
    ASSERT_EQ(G::sagaMapService->GetMaxCompletedLevel().Level, won);
    UpgradeEntries entries;
    int focus = -1;
    Upgrades().FillStationUpgradeEntryViews(entries, focus, 0, false);
    const bool open = won == 3;
    EXPECT_EQ(entries.at(0)->Locked, !open) << won << " levels won";
    EXPECT_EQ(Upgrades().CanAffordUpgrades(1, 0, false, 0), open) << won << " levels won";
    EXPECT_EQ(BulkSteps().empty(), !open) << won << " levels won";
  }
}

// The level after a purchase shows it: the bought station plays its upgrade when the level starts, and only then.
class UpgradeAnimationTest : public LevelTest {
 protected:
  // Restarts the level on every call, so each call tests a fresh start. False means that no
  // massage station entered the state before the wait ran out.
  bool StartsWithTheUpgrade() {
    Restart();
    Play("tap LevelIntro");
    return StepUntil(
        [] {
          return std::ranges::any_of(G::stationFactory->Stations, [](const Ref<Station>& station) {
            return station->StationType() == StationType::Massage && station->Animator &&
                   station->Animator->IsInState("Upgrade");
          });
        },
        10);
  }
};

// The first start, before any purchase, shows that the animation is not simply part of every
// start. The last shows that the start before it used the upgrade up.
TEST_F(UpgradeAnimationTest, TheStationPlaysItsUpgradeOnceInTheNextLevel) {
  EXPECT_FALSE(StartsWithTheUpgrade());
  G::sagaMapService->SetCurrentMapCash(1'000'000);
  ASSERT_TRUE(G::upgradeService->TryUpgradeStation(
      0, false, StationType::Massage, StationTaskType::Massage, 0, [](bool) {}, OpenedFrom::Lobby));
  EXPECT_TRUE(StartsWithTheUpgrade());
  EXPECT_FALSE(StartsWithTheUpgrade());
}
