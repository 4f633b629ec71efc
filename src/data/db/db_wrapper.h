// The design database. Tables ending in A, B or C are experiment variants, which DBService chooses between.
#pragma once

#include "data/db/collection_book_rows.h"
#include "data/db/event_rows.h"
#include "data/db/home_decor_rows.h"
#include "data/db/level_rows.h"
#include "data/db/saga_rows.h"
#include "data/db/shop_rows.h"
#include "data/db/spawn_rows.h"
#include "data/db/station_rows.h"

// Gathers the design tables in one record, filled from JSON through the field list at its end.
// Some tables are looked up by position and not by a stored id, so the order of their rows is part
// of the data. A table held back by DeferredRows already has its full row count, but its rows stay
// at their defaults until read through that class. It is known there by the address of its vector,
// so that vector must stay in place after Attach. A variant has the row type of its base table,
// and nothing here fills an empty variant from its base.
struct DBWrapper {
  std::vector<BingoSetDB> bingoSetDBs;
  // A row carries no Boost of its own, so its position is the only link. Reordering these rows or
  // the Boost values gives boosters each other's settings.
  std::vector<BoosterDB> boosterDBs;  // By Boost.
  std::vector<CardCollectionDB> cardCollectionDBs;
  std::vector<CardDB> cardDBs;
  std::vector<CollectionChestDB> collectionChestDBs;
  std::vector<CurrencyExchangeDB> currencyExchangeDBs;
  std::vector<CurrencyExchangeDB> currencyExchangeDBsA;
  std::vector<DailyCalendarDB> dailyCalendarDBs;
  std::vector<DifficultyRatingDB> difficultyRatingDBs;
  std::vector<InviteFriendsDB> inviteFriendsDBs;
  std::vector<ItemPartDB> itemPartDBs;
  std::vector<ItemDB> itemDBs;
  // Row 12 is level 12, so leaving a level out shifts the rows after it. Variants are columns
  // inside the row, which is why this table has no A, B or C copies.
  std::vector<LevelCustomerSpawnCapDB> levelCustomerSpawnCapDBs;  // Row i has level i.
  std::vector<LevelCustomerSpawnDB> levelCustomerSpawnDBs;        // By level index.
  // A variant may differ in length from its base, so check an index against the table that was
  // chosen.
  std::vector<LevelCustomerSpawnDB> levelCustomerSpawnDBsA;
  std::vector<LevelCustomerSpawnDB> levelCustomerSpawnDBsB;
  std::vector<LevelCustomerSpawnDB> levelCustomerSpawnDBsC;
  std::vector<LocationCompleteDB> locationCompleteDBs;
  std::vector<LotteryWheelLayoutDB> lotteryWheelLayoutDBs;
  std::vector<LotteryWheelRarityDB> lotteryWheelRarityDBs;
  std::vector<LotteryWheelRewardDB> lotteryWheelRewardDBs;
  std::vector<LotteryWheelSpinDB> lotteryWheelSpinDBs;
  // Chest 1 is row 0 and chest 7 is row 6, and the row itself holds no chest id. Rule out ids
  // below 1 before subtracting: 0 - 1 turned into a size_t is a huge index.
  std::vector<SagaChestRewardDB> sagaChestRewardDBs;  // By chest id - 1.
  std::vector<SagaChestRewardDB> sagaChestRewardDBsA;
  std::vector<SagaLevelBoxDB> sagaLevelBoxDBs;
  std::vector<SagaLevelBoxDB> sagaLevelBoxDBsA;
  std::vector<SagaLevelChestRequirementWrapperDB> sagaLevelChestRequirementWrapperDBs;
  std::vector<SagaMapDB> sagaMapDBs;                              // By map id - 1.
  std::vector<SagaSpaLocationRewardDB> sagaSpaLocationRewardDBs;  // By spa id - 1.
  std::vector<SagaSpaLocationRewardDB> sagaSpaLocationRewardDBsA;
  // The general records are single objects, not lists, so there is no row to look up; a member
  // absent from the JSON keeps its default.
  LotteryWheelGeneralDB lotteryWheelGeneralDB;
  CardCollectionGeneralDB cardCollectionGeneralDB;
  BingoGeneralDB bingoGeneralDB;
  ShopCommerceDBWrapper shopCommerceDB;
  std::vector<ShopProductDB> shopProductDBs;
  std::vector<StationOverrideDB> stationOverrideDBs;
  std::vector<StationUnlockDB> stationUnlockDBs;  // By location.
  std::vector<StationUnlockDB> stationUnlockDBsA;
  std::vector<StationUnlockDB> stationUnlockDBsB;
  std::vector<StationUnlockDB> stationUnlockDBsC;
  std::vector<StationUpgradeDB> stationUpgradeDBs;  // By location.
  std::vector<StationUpgradeDB> stationUpgradeDBsA;
  std::vector<StationUpgradeDB> stationUpgradeDBsB;
  std::vector<StationUpgradeDB> stationUpgradeDBsC;
  // Prices are kept apart from the upgrades they belong to, so adding an upgrade level means
  // editing both tables.
  std::vector<StationUpgradePriceDB> stationUpgradePriceDBs;  // By location.
  std::vector<StationUpgradePriceDB> stationUpgradePriceDBsA;
  std::vector<StationUpgradePriceDB> stationUpgradePriceDBsB;
  std::vector<StationUpgradePriceDB> stationUpgradePriceDBsC;
  std::vector<TaskDB> taskDBs;
  // Rows of one level must stay together and in ascending order, as in levels 5, 5, 8. Append a
  // new row in its place, not at the end.
  std::vector<UpgradeInfoDisableDB> upgradeInfoDisableDBs;  // Sorted by level.
  std::vector<WinStreakBonusDB> winStreakBonusDBs;
  // Ten levels fill 30 rows, so neither the row index nor the table's size can be used as a level
  // number or a level count.
  std::vector<LevelDB> levelDBs;  // Three rows a level.
  std::vector<LevelDB> levelDBsA;
  std::vector<LevelDB> levelDBsB;
  std::vector<LevelDB> levelDBsC;
  std::vector<CollectionBookVIPDB> collectionBookVipDBs;
  std::vector<CollectionBookVIPDB> collectionBookVipDBsA;
  std::vector<CollectionBookCustomerDB> collectionBookCustomerDBs;
  std::vector<CollectionBookCustomerDB> collectionBookCustomerDBsA;
  // The capital P is part of the stored name, so the spelling has to match the data.
  std::vector<PremiumManagerDB> PremiumManagerDBs;
  std::vector<HomeDecorHouseDB> homeDecorHouseDbs;
  std::vector<HomeDecorFurnitureDB> homeDecorFurnitureDbs;
  std::vector<HomeDecorFurnitureDB> homeDecorFurnitureDbsA;
  std::vector<HomeDecorFurnitureDB> homeDecorFurnitureDbsB;
  std::vector<HomeDecorFurnitureDB> homeDecorFurnitureDbsC;
  HomeDecorCategoryList homeDecorShopCategoryList;
  HomeDecorCategoryList homeDecorSlotCategoryList;
  HomeDecorCategoryList homeDecorRoomCategoryList;
  // Each element wraps a list of its own, so reaching a house's progression takes two lookups: the
  // wrapper, then an entry of its houseProgression.
  std::vector<HomeDecorHouseProgressionDBWrapper> homeDecorHouseProgressionDBs;
  std::vector<HomeDecorFurnitureGachaDB> homeDecorFurnitureGachaDbs;
  // Endless levels reuse the row types of the normal ones but are separate tables, so an index
  // into levelDBs means nothing here.
  std::vector<LevelDB> endlessLevelDBs;
  std::vector<LevelDB> endlessLevelDBsA;
  std::vector<LevelCustomerSpawnDB> endlessLevelCustomerSpawnDBs;
  std::vector<LevelCustomerSpawnDB> endlessLevelCustomerSpawnDBsA;
  // A new table needs both a member above and its name in this list, or it stays empty after
  // reading. Names handed to DeferredRows::CutOut must match the stored ones exactly, as it
  // compares them letter by letter.
  FIELDS(bingoSetDBs, boosterDBs, cardCollectionDBs, cardDBs, collectionChestDBs, currencyExchangeDBs,
         currencyExchangeDBsA, dailyCalendarDBs, difficultyRatingDBs, inviteFriendsDBs, itemPartDBs, itemDBs,
         levelCustomerSpawnCapDBs, levelCustomerSpawnDBs, levelCustomerSpawnDBsA, levelCustomerSpawnDBsB,
         levelCustomerSpawnDBsC, locationCompleteDBs, lotteryWheelLayoutDBs, lotteryWheelRarityDBs,
         lotteryWheelRewardDBs, lotteryWheelSpinDBs, sagaChestRewardDBs, sagaChestRewardDBsA, sagaLevelBoxDBs,
         sagaLevelBoxDBsA, sagaLevelChestRequirementWrapperDBs, sagaMapDBs, sagaSpaLocationRewardDBs,
         sagaSpaLocationRewardDBsA, lotteryWheelGeneralDB, cardCollectionGeneralDB, bingoGeneralDB, shopCommerceDB,
         shopProductDBs, stationOverrideDBs, stationUnlockDBs, stationUnlockDBsA, stationUnlockDBsB, stationUnlockDBsC,
         stationUpgradeDBs, stationUpgradeDBsA, stationUpgradeDBsB, stationUpgradeDBsC, stationUpgradePriceDBs,
         stationUpgradePriceDBsA, stationUpgradePriceDBsB, stationUpgradePriceDBsC, taskDBs, upgradeInfoDisableDBs,
         winStreakBonusDBs, levelDBs, levelDBsA, levelDBsB, levelDBsC, collectionBookVipDBs, collectionBookVipDBsA,
         collectionBookCustomerDBs, collectionBookCustomerDBsA, PremiumManagerDBs, homeDecorHouseDbs,
         homeDecorFurnitureDbs, homeDecorFurnitureDbsA, homeDecorFurnitureDbsB, homeDecorFurnitureDbsC,
         homeDecorShopCategoryList, homeDecorSlotCategoryList, homeDecorRoomCategoryList, homeDecorHouseProgressionDBs,
         homeDecorFurnitureGachaDbs, endlessLevelDBs, endlessLevelDBsA, endlessLevelCustomerSpawnDBs,
         endlessLevelCustomerSpawnDBsA)
};
