/*
 * Checks how DBService reads its tables and answers lookups, both on the shipped database and on
 * small JSON texts made for one case. The tests on the shipped database call Init and hold the
 * rows read on demand against a second, complete reading of the same text. The others swap
 * service.db through Load and then ask the lookups for rows, misses and ties. Variant choices and
 * price overrides come from the A/B configuration, which the tests change through a reference
 * shared with the service.
 */
#include "assets/asset_bundle_manager.h"
#include "data/data_test.h"
#include "engine/content/bundle.h"
#include "framework/util/payload.h"
#include "framework/zoq.h"
#include "meta/saga/saga_map_service.h"

class DBServiceTest : public DataTest {
 protected:
  // The text goes through the same Decompress as the shipped database. The whole wrapper is
  // replaced, so a table that the text does not name has no rows from an earlier Load.
  void Load(std::string_view json) {
    service.db = std::make_shared<DBWrapper>(DBService::Decompress<DBWrapper>(Util::CompressData(json)));
  }

  // Bound to the service that the DataTest constructor has just made. Replacing G::dbService later
  // in a test would leave this reference behind.
  DBService& service = *G::dbService;
  ABTestConfig& abTest = G::gameConfig->abTestConfig;
};

TEST_F(DBServiceTest, TheShippedDatabaseAndConfigurationLoad) {
  service.Init();
  const auto config = service.LoadDefaultConfig();
  ASSERT_TRUE(config);
  EXPECT_EQ(config->configId, "default");
}

// The levels' rows are read as they are first asked for, and must come out as reading the whole text gives them.
TEST_F(DBServiceTest, TheLevelsRowsReadLaterAreThoseOfTheWholeText) {
  service.Init();
  const auto whole = DBService::Decompress<DBWrapper>(service.dbBundle->Load<TextAsset>("db")->text);
  ASSERT_EQ(service.db->levelDBs.size(), whole.levelDBs.size());
  ASSERT_EQ(service.db->levelCustomerSpawnDBs.size(), whole.levelCustomerSpawnDBs.size());
  for (const int level : {1, 2, 140, 780, static_cast<int>(whole.levelCustomerSpawnDBs.size()) - 1}) {
    // levelDBs holds three rows for each level, and this takes the last of them: level 1 gives row
    // 2, level 140 row 419 and level 780 row 2339. The two spawn tables are indexed by the level
    // itself.
    const int row = 3 * (level - 1) + 2;
    EXPECT_EQ(ToJson(service.WithRow(service.db->levelDBs, row).at(row)), ToJson(whole.levelDBs.at(row))) << level;
    EXPECT_EQ(ToJson(service.WithRow(service.GetLevelCustomerSpawnTable(), level).at(level)),
              ToJson(whole.levelCustomerSpawnDBs.at(level)))
        << level;
    EXPECT_EQ(ToJson(service.WithRow(service.db->levelCustomerSpawnCapDBs, level).at(level)),
              ToJson(whole.levelCustomerSpawnCapDBs.at(level)))
        << level;
  }
  EXPECT_EQ(ToJson(service.GetLevelCustomerSpawnDBs()), ToJson(whole.levelCustomerSpawnDBs));
}

// The key totals walk every level's row for its spa and reward alone: what they see must be what the whole text says,
// and the rows must stay unread until a level asks for them, then read whole.
TEST_F(DBServiceTest, ALevelsRowPeekedAtForItsKeysStaysToBeReadWhole) {
  service.Init();
  const auto whole = DBService::Decompress<DBWrapper>(service.dbBundle->Load<TextAsset>("db")->text);
  const std::vector<LevelDB>& table = service.db->levelDBs;
  // A row not yet read equals a default LevelDB, so its JSON serves as the mark of an unread row.
  const std::string unread = ToJson(LevelDB{});
  for (const int row : {0, 1, 2, 418, 2339, static_cast<int>(whole.levelDBs.size()) - 1}) {
    const LevelDB& peeked = service.PeekRow(table, row, DBService::kLevelKeyMembers);
    EXPECT_EQ(peeked.location, whole.levelDBs.at(row).location) << row;
    EXPECT_EQ(ToJson(peeked.reward), ToJson(whole.levelDBs.at(row).reward)) << row;
    // Equal addresses show that a second peek hands back the row kept from the first one and does
    // not parse again.
    EXPECT_EQ(&service.PeekRow(table, row, DBService::kLevelKeyMembers), &peeked) << row;
    EXPECT_EQ(ToJson(table.at(row)), unread) << row;

    EXPECT_EQ(ToJson(service.WithRow(table, row).at(row)), ToJson(whole.levelDBs.at(row))) << row;
    // Once the row has been read whole, a peek returns the table's own row and no longer the
    // partial one.
    EXPECT_EQ(&service.PeekRow(table, row, DBService::kLevelKeyMembers), &table.at(row)) << row;
  }
  // A level's row is found from its place on the saga.
  G::sagaMapService = std::make_shared<SagaMapService>();
  // Level and SubLevel count from zero here: level 6, sublevel 0 is row 3 * 6 + 0 = 18.
  EXPECT_EQ(ToJson(service.GetLevelRewardFrom({.Location = 0, .Level = 6, .SubLevel = 0})),
            ToJson(whole.levelDBs.at(18).reward));
}

TEST_F(DBServiceTest, TheVariantIsChosenAtEachLookup) {
  Load(R"({"stationUnlockDBs":[{"location":1}],"stationUnlockDBsB":[{"location":2}],
           "sagaChestRewardDBs":[{"target":1}],"sagaChestRewardDBsA":[{"target":2}]})");
  EXPECT_EQ(service.GetStationUnlockDBFrom(0)->location, 1);
  // No new Load follows, so the choice cannot be fixed when the tables are read. The text has no B
  // table for the chest rewards, and that lookup stays with the plain table's target 1.
  abTest.stationUnlockAB = abTest.sagaChestRewardAB = "B";
  EXPECT_EQ(service.GetStationUnlockDBFrom(0)->location, 2);
  EXPECT_EQ(service.GetSagaChestRewardDBFrom(1)->target, 1);
  abTest.sagaChestRewardAB = "A";
  EXPECT_EQ(service.GetSagaChestRewardDBFrom(1)->target, 2);
}

TEST_F(DBServiceTest, ARowOutlivesAReloadAndNoneLiesOutsideItsTable) {
  Load(R"({"sagaMapDBs":[{"map":1}]})");
  // Saga maps count from one: with a single row, 1 finds it while 0 and 2 give null. The result
  // shares ownership of its row, which is why it can still be read after Load("{}") has replaced
  // the database.
  const auto map = service.GetSagaMapDBFrom(1);
  EXPECT_FALSE(service.GetSagaMapDBFrom(0));
  EXPECT_FALSE(service.GetSagaMapDBFrom(2));
  Load("{}");
  EXPECT_EQ(map->map, 1);
  EXPECT_FALSE(service.GetSlotDB(0, 0, 0));
  EXPECT_FALSE(service.GetStationUpgradePriceConfigFrom(3, StationType::Massage, StationTaskType::Massage, 0, 1));
  EXPECT_FALSE(service.GetStationUnlockConfigFrom_TLS(StationType::StationA));
}

TEST_F(DBServiceTest, SearchesSettleTiesAndMisses) {
  Load(R"({"difficultyRatingDBs":[{"MinRange":10,"RatingChange":1},{"MinRange":20,"RatingChange":2}],
           "upgradeInfoDisableDBs":[{"level":2},{"level":5}],
           "collectionBookVipDBs":[{"index":0},{"index":1,"winTypeEligible":[1]}],
           "shopProductDBs":[{"productId":"co.vornlab.spa.gem01","dollarValue":1.99}],
           "levelCustomerSpawnCapDBs":[{"level":0,"subLevels":[{"difficulty":10},{"difficulty":60},{"subLevel":1}]}]})");
  // 15 lies 5 away from both 10 and 20, so the difficulty settles the tie: Easy takes the lower
  // row and Regular the higher.
  EXPECT_EQ(service.FindClosestByDifficultyAndMinRange(LevelDifficulty::Easy, 15)->RatingChange, 1);
  EXPECT_EQ(service.FindClosestByDifficultyAndMinRange(LevelDifficulty::Regular, 15)->RatingChange, 2);
  EXPECT_TRUE(service.TryFindUpgradeInfoDisableByLevel(5));
  EXPECT_FALSE(service.TryFindUpgradeInfoDisableByLevel(3));
  EXPECT_EQ(service.GetEligibleVIPs(WinType::Tips).at(0)->index, 1);
  // The row that names no winTypeEligible is the one given for a win type that no row lists.
  EXPECT_EQ(service.GetEligibleVIPs(WinType::Likes).at(0)->index, 0);
  // The short name is enough to find a product whose stored productId carries a longer prefix.
  EXPECT_EQ(service.GetShopProductDollarValue("gem01"), 1.99);
  // One of the three sublevels is left: difficulty 10 still counts as inside {1, 10}, 60 is beyond
  // it, and the third belongs to sublevel 1.
  EXPECT_EQ(service.GetLevelCustomerSpawnCap(0, {0, 0}, {1, 10}).size(), 1u);
}

TEST_F(DBServiceTest, OnlyTheListedCoinPacksGetNewPrices) {
  Load(R"({"shopCommerceDB":{"contents":[{"target":{"type":1,"target":0}},{"target":{"type":1,"target":2}},
           {"target":{"type":1,"target":3}},{"target":{"type":2,"target":1}}]}})");
  // The price for target n is entry n - 1 of the list, so target 2 gets 22. Target 0 has no entry
  // before the first, target 3 is past the end, and the last item has another type, so these keep
  // their 0.
  abTest.overrideCoinPackPrice = {11, 22};
  service.ApplyDBOverride();
  std::vector<int64_t> prices;
  for (const auto& entry : service.db->shopCommerceDB.contents) prices.push_back(entry.price.count);
  EXPECT_THAT(prices, testing::ElementsAre(0, 22, 0, 0));
}

TEST_F(DBServiceTest, ADamagedEventDatabaseLeavesTheLoadedOne) {
  const auto sound =
      Util::CompressData(R"({"tlsLevelDB":[{"id":1,"levelDifficultyIndex":4,"chestType":-1},{"id":2}]})");
  // The event's name is lowercased to find both the bundle and the asset in it: "Tea" leads to
  // tls_db_tea and db_tea.
  Zoq::Asset()->AddAssetBundle("tls_db_tea", Bundle::FromEntries({{"TextAsset/db_tea", sound}}));
  Zoq::Asset()->AddAssetBundle("tls_db_bad", Bundle::FromEntries({{"TextAsset/db_bad", "????"}}));
  EXPECT_TRUE(service.LoadTLSDB("Tea"));
  EXPECT_FALSE(service.LoadTLSDB("Bad"));
  // Still the row from "Tea": a text that cannot be decompressed must fail before the loaded
  // tables are touched.
  EXPECT_EQ(service.GetTLSLevelDBFrom(0)->levelDiffultyIndex, 4);
  // The row with chestType -1 is no milestone, while the one that leaves chestType out is.
  EXPECT_THAT(service.GetLevelMilestones_TLS(), testing::ElementsAre(2));
}
