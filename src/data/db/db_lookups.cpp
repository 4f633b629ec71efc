// DBService's lookups in the design tables.
#include "app/g.h"
#include "app/parameter.h"
#include "commerce/currency/currency_type.h"
#include "commerce/shop/commerce_target.h"
#include "data/config/ab_test_config.h"
#include "data/config/game_config.h"
#include "data/db/collection_book_rows.h"
#include "data/db/db_service.h"
#include "data/db/event_rows.h"
#include "data/db/home_decor_rows.h"
#include "data/db/level_rows.h"
#include "data/db/saga_rows.h"
#include "data/db/shop_rows.h"
#include "data/db/spawn_rows.h"
#include "data/db/station_rows.h"
#include "data/db/table_queries.h"
#include "data/db/tls_db_wrapper.h"
#include "engine/core/text.h"
#include "meta/saga/level_info_data.h"
#include "meta/saga/saga_map_service.h"
#include "platform/device.h"
#include "simulation/customers/customer_status_manager.h"
#include "simulation/level/level_difficulty.h"
#include "simulation/level/win_condition.h"
#include "simulation/stations/item_type.h"
#include "simulation/stations/station_task_type.h"
#include "simulation/stations/station_type.h"
#include "ui/prelevel/boost.h"

namespace {

// The constant is the last sub-level index, so one more gives the count. Each level owns a block
// of this many rows in the level table.
constexpr int kRowsPerLevel = Parameter::MAX_SUB_LEVEL_INDEX + 1;

// Without a game config, the lookups read a default-constructed set of test values, so they can
// still choose a table. The reference points into the current config object, and the lookups here
// read it afresh on each call.
const ABTestConfig& AbTest() {
  static const ABTestConfig kControl;
  return G::gameConfig ? G::gameConfig->abTestConfig : kControl;
}

// Upgrade rows and their price rows have the same key.
auto OfTask(StationType station, StationTaskType task) {
  // The keys are captured by value because the lambda outlives this call; references to the
  // parameters would dangle. The generic parameter lets one filter serve both upgrade and price
  // rows.
  return [=](const auto& row) { return row.stationType == station && row.task == task; };
}

auto OfGroup(StationType station, StationTaskType task, int group) {
  return [=](const auto& row) { return OfTask(station, task)(row) && row.upgradeGroup == group; };
}

// The three filters build on each other: station and task, then the group, then the level. A
// change to OfTask thus reaches every lookup that uses a group or an exact upgrade.
auto OfUpgrade(StationType station, StationTaskType task, int group, int level) {
  return [=](const auto& row) { return OfGroup(station, task, group)(row) && row.upgradeLevel == level; };
}

Table<StationUpgradePriceConfig> Prices(const DBRow<StationUpgradePriceDB>& row) {
  return TableOf(row, &StationUpgradePriceDB::configs);
}

std::string TooltipIcon(const std::vector<StationUnlockConfig>& unlocks, LevelInfoData levelInfo) {
  for (const StationUnlockConfig& unlock : unlocks) {
    // unlockLevel counts from 1 and Level from 0, so unlockLevel 5 matches Level 4. A match
    // without an icon is passed over, which lets a later unlock at the same level supply one. The
    // first icon found wins, and no match gives an empty string.
    if (unlock.unlockLevel - 1 == levelInfo.Level && !unlock.tooltipIcon.empty()) return unlock.tooltipIcon;
  }
  return {};
}

}  // namespace

// --- Levels

const std::vector<LevelDB>& DBService::GetLevelDB(std::string_view abTestVal) const {
  // The caller passes the test value here, so any variant can be asked for; the level lookups
  // below pass levelConfigAB.
  return Variant(abTestVal, db->levelDBs, db->levelDBsA, db->levelDBsB, db->levelDBsC);
}

namespace {

// Turns a level into its row number. If a level had 3 rows, level index 4 with SubLevel 1 would
// give 3 * 4 + 1 = 13.
int LevelRow(LevelInfoData levelInfo) {
  const int first = kRowsPerLevel * G::sagaMapService->ConvertToLevelIndex(levelInfo);
  // The clamp keeps a SubLevel that is too high on the last row of its own level; without it the
  // sum would run into the next level's block.
  return first + std::min(levelInfo.SubLevel, kRowsPerLevel - 1);
}

}  // namespace

DBRow<LevelDB> DBService::GetLevelDBFrom(LevelInfoData levelInfo) const {
  const int row = LevelRow(levelInfo);
  // WithRow and Require must get the same row number. The table is picked afresh by the
  // levelConfigAB test value.
  return Table(db, WithRow(GetLevelDB(AbTest().levelConfigAB), row)).Require(row);
}

PlayerCurrency DBService::GetLevelRewardFrom(LevelInfoData levelInfo) const {
  const int row = LevelRow(levelInfo);
  const std::vector<LevelDB>& table = GetLevelDB(AbTest().levelConfigAB);
  // An index outside the table goes through GetLevelDBFrom, so a bad level fails in the same way
  // in both methods. This check has to come before PeekRow, which is given the raw index.
  if (row < 0 || static_cast<size_t>(row) >= table.size()) return GetLevelDBFrom(levelInfo)->reward;  // as it fails
  return PeekRow(table, row, kLevelKeyMembers).reward;
}

const std::vector<LevelCustomerSpawnDB>& DBService::GetLevelCustomerSpawnDBs() const {
  // For callers that walk the whole table. Lookups of a single level use
  // GetLevelCustomerSpawnTable with WithRow instead, which asks for that one row.
  return WithAllRows(GetLevelCustomerSpawnTable());
}

const std::vector<LevelCustomerSpawnDB>& DBService::GetLevelCustomerSpawnTable() const {
  return Variant(AbTest().customerSpawnAB, db->levelCustomerSpawnDBs, db->levelCustomerSpawnDBsA,
                 db->levelCustomerSpawnDBsB, db->levelCustomerSpawnDBsC);
}

DBRows<LevelCustomerSpawnConfig> DBService::FindRangeLevelCustomerSpawnConfig(int level, int subLevel,
                                                                              int attempt) const {
  // The level itself is the row index here, with no offset. Sub-level and attempt are then matched
  // exactly inside that row, so several configs can come back, or none.
  const auto row = Table(db, WithRow(GetLevelCustomerSpawnTable(), level)).At(level);
  return TableOf(row, &LevelCustomerSpawnDB::configs).All([&](const auto& config) {
    return config.subLevel == subLevel && config.attempt == attempt;
  });
}

DBRows<LevelCustomerSpawnCap> DBService::GetLevelCustomerSpawnCap(int level, SpawnCapBound min,
                                                                  SpawnCapBound max) const {
  const auto row = Table(db, WithRow(db->levelCustomerSpawnCapDBs, level)).At(level);
  // The row at this index must also carry the level. If the table skips a level, the index lands
  // on another level's row, and the answer is then empty rather than that level's caps.
  if (!row || row->level != level) return {};
  return Table(db, row->subLevels).All([&](const auto& cap) {
    // Both difficulty bounds are inclusive. The sub-level comes from min alone; max.subLevel is
    // not read, so callers should give both bounds the same one.
    return cap.subLevel == min.subLevel && cap.difficulty >= min.difficulty && cap.difficulty <= max.difficulty;
  });
}

DBRow<DifficultyRatingDB> DBService::FindClosestByDifficultyAndMinRange(LevelDifficulty difficulty,
                                                                        int minRange) const {
  const auto& rows = db->difficultyRatingDBs;
  // Compares sums of difficulty number and range, not the two parts. A request of 2 and 10 makes
  // 12; rows that sum to 9 and 14 are 3 and 2 away, so the second wins. On a tie min_element keeps
  // the earlier row, which makes table order matter.
  const auto closest = std::ranges::min_element(rows, {}, [&](const DifficultyRatingDB& row) {
    return std::abs(ToInt(row.Difficulty) + row.MinRange - (ToInt(difficulty) + minRange));
  });
  return Table(db, rows).At(closest - rows.begin());
}

DBRow<UpgradeInfoDisableDB> DBService::TryFindUpgradeInfoDisableByLevel(int key) const {
  const auto& rows = db->upgradeInfoDisableDBs;
  // The binary search needs the rows sorted by ascending level. It gives the first row at or above
  // the key: with levels 5 and 9, key 7 lands on 9, and the equality test below turns that into
  // null. A key above all levels gives the index one past the end.
  const auto row =
      Table(db, rows).At(std::ranges::lower_bound(rows, key, {}, &UpgradeInfoDisableDB::level) - rows.begin());
  return row && row->level == key ? row : nullptr;
}

DBRow<LevelDB> DBService::GetEndlessLevelDB() const {
  // The endless level is a single row, the first of its table, and is required to exist.
  return Table(db, Variant(AbTest().endlessLevelAB, db->endlessLevelDBs, db->endlessLevelDBsA)).Require(0);
}

const std::vector<LevelCustomerSpawnConfig>& DBService::GetEndlessLevelCustomerSpawnConfig() const {
  // The configs come from the second entry. at() throws std::out_of_range if the chosen table has
  // fewer than two.
  return Variant(AbTest().endlessLevelSpawnAB, db->endlessLevelCustomerSpawnDBs, db->endlessLevelCustomerSpawnDBsA)
      .at(1)
      .configs;
}

// --- Tasks

DBRow<TaskDB> DBService::GetTaskFrom(uint32_t taskHashed) const {
  return Table(db, db->taskDBs).First(&TaskDB::taskHashed, taskHashed);
}

uint32_t DBService::GetTaskHashedFrom(std::string_view name) const {
  for (const TaskDB& task : db->taskDBs) {
    // A task answers to its own name or to the procedure of its first step. The first row that
    // fits by either wins, so a procedure match early in the table beats a task name further down.
    // The empty test must precede steps[0].
    if (task.taskName == name || (!task.steps.empty() && task.steps[0].procedureName == name)) return task.taskHashed;
  }
  // 0 means that no task matched, so callers have to test for it before using the hash.
  return 0;
}

// Looks at the first step of every task; items needed by later steps do not count, and no station
// is compared.
bool DBService::IsItemRequiredForStation(ItemType itemType) const {
  return std::ranges::any_of(db->taskDBs, [&](const TaskDB& task) {
    if (task.steps.empty()) return false;
    const std::string_view item = Trim(task.steps[0].requiredItem);
    // A blank requiredItem counts as ItemType::None, so asking for None is true as soon as one
    // task starts without an item. Trimming comes first so that a cell of spaces is treated as
    // blank and is not parsed as an enum name.
    return (item.empty() ? ItemType::None : ParseEnum<ItemType>(item)) == itemType;
  });
}

// --- Stations

const std::vector<StationUnlockDB>& DBService::GetStationUnlockDBs() const {
  return Variant(AbTest().stationUnlockAB, db->stationUnlockDBs, db->stationUnlockDBsA, db->stationUnlockDBsB,
                 db->stationUnlockDBsC);
}

DBRow<StationUnlockDB> DBService::GetStationUnlockDBFrom(int location) const {
  return Table(db, GetStationUnlockDBs()).At(location);
}

DBRow<StationUnlockConfig> DBService::GetStationUnlockConfigFrom(int location, StationType stationType) const {
  return TableOf(GetStationUnlockDBFrom(location), &StationUnlockDB::unlockConfigs)
      .First(&StationUnlockConfig::stationType, stationType);
}

std::string DBService::GetStationTooltipIconName(LevelInfoData levelInfo) const {
  // Location picks the unlock row and Level then picks the unlock within it.
  return TooltipIcon(ListOf(GetStationUnlockDBFrom(levelInfo.Location), &StationUnlockDB::unlockConfigs), levelInfo);
}

const std::vector<StationUpgradeDB>& DBService::GetStationUpgradeDBs() const {
  return Variant(AbTest().stationUpgradeAB, db->stationUpgradeDBs, db->stationUpgradeDBsA, db->stationUpgradeDBsB,
                 db->stationUpgradeDBsC);
}

DBRow<StationUpgradeDB> DBService::GetStationUpgradeDBFrom(int location) const {
  return Table(db, GetStationUpgradeDBs()).At(location);
}

DBRows<StationUpgradeConfig> DBService::FindRangeStationUpgrade(int location, StationType stationType,
                                                                StationTaskType task, bool isTLS) const {
  // The TLS upgrades are one flat list, so location is ignored on this path. The main game first
  // narrows to the location's row and then applies the same filter.
  if (isTLS) return Table(dbTls, GetStationUpgradeConfigTLS()).All(OfTask(stationType, task));
  return TableOf(GetStationUpgradeDBFrom(location), &StationUpgradeDB::configs).All(OfTask(stationType, task));
}

DBRow<StationUpgradeConfig> DBService::GetStationUpgradeConfigFrom(int location, StationType stationType,
                                                                   StationTaskType task, int upgradeGroup,
                                                                   int upgradeLevel) const {
  return TableOf(GetStationUpgradeDBFrom(location), &StationUpgradeDB::configs)
      .First(OfUpgrade(stationType, task, upgradeGroup, upgradeLevel));
}

DBRow<StationUpgradePriceDB> DBService::GetStationUpgradePriceDBFrom(int location) const {
  // Prices have their own test value, separate from the one for upgrades, so the two tables can
  // come from different variants. Their station, task, group and level keys must therefore agree
  // across all variants.
  const auto& rows = Variant(AbTest().stationUpgradePriceAB, db->stationUpgradePriceDBs, db->stationUpgradePriceDBsA,
                             db->stationUpgradePriceDBsB, db->stationUpgradePriceDBsC);
  return Table(db, rows).At(location);
}

DBRows<StationUpgradePriceConfig> DBService::FindRangeStationUpgradePrice(int location, StationType stationType,
                                                                          StationTaskType task,
                                                                          int upgradeGroup) const {
  return Prices(GetStationUpgradePriceDBFrom(location)).All(OfGroup(stationType, task, upgradeGroup));
}

DBRow<StationUpgradePriceConfig> DBService::GetStationUpgradePriceConfigFrom(int location, StationType stationType,
                                                                             StationTaskType task, int upgradeGroup,
                                                                             int upgradeLevel) const {
  return Prices(GetStationUpgradePriceDBFrom(location)).First(OfUpgrade(stationType, task, upgradeGroup, upgradeLevel));
}

// Collects the price rows for task None, group 0 and level 1 of the unlocked tool stations at a
// location. It needs G::customerStatusManager to be set if there are any rows to test.
DBRows<StationUpgradePriceConfig> DBService::GetToolStationUpgradePriceDBList(int location) const {
  return Prices(GetStationUpgradePriceDBFrom(location)).All([](const StationUpgradePriceConfig& price) {
    const StationType station = price.stationType;
    return G::customerStatusManager->IsToolStation(station) &&
           G::customerStatusManager->IsToolStationUnlocked(station) &&
           OfUpgrade(station, StationTaskType::None, 0, 1)(price);
  });
}

// --- The time-limited spa

const TLSDBWrapper& DBService::Tls() const {
  // Stands in while dbTls is null, so the getters that return a list by reference have a wrapper
  // to read from. Being static, it outlives every reference handed out.
  static const TLSDBWrapper kNotLoaded;
  return dbTls ? *dbTls : kNotLoaded;
}

const std::vector<TLSLevelDB>& DBService::GetLevelDBTLS() const {
  return Variant(AbTest().tlsLevelConfigAB, Tls().tlsLevelDB, Tls().tlsLevelDBA);
}

DBRow<TLSLevelDB> DBService::GetTLSLevelDB(int levelIndex) const {
  // Here levelIndex is a position in the table and the row is required. GetTLSLevelDBFrom matches
  // the id column instead and can return null.
  return Table(dbTls, GetLevelDBTLS()).Require(levelIndex);
}

DBRow<LevelDB> DBService::GetTLSLevelDBFrom(int levelIndex) const {
  // Ids count from 1, so levelIndex 0 looks for id 1. The search goes by id, and the order of the
  // rows does not matter.
  const auto row = Table(dbTls, GetLevelDBTLS()).First(&TLSLevelDB::id, levelIndex + 1);
  if (!row) return nullptr;
  // Copies the TLS row into a new LevelDB, so code written for main levels can take it. The result
  // owns its data, and two calls give different pointers, so rows must not be compared by address.
  // A member added to both row types has to be added here too, or it keeps its default.
  return std::make_shared<LevelDB>(LevelDB{
      .dbId = row->dbId,
      .id = row->id,
      .idName = row->idName,
      .location = row->location,
      .autoSpawnCustomers = row->autoSpawnCustomers,
      .infinitePatience = row->infinitePatience,
      .nearMissDisabled = row->nearMissDisabled,
      .reward = row->reward,
      .extraRewards = row->extraRewards,
      .recommendedBooster = row->recommendedBooster,
      .winCondition = row->winCondition,
      .winConstraints = row->winConstraints,
      .levelDifficulty = row->levelDifficulty,
      .upgradeTarget = row->upgradeTarget,
      .levelDiffultyIndex = row->levelDifficultyIndex,
      .patiencePercentage = row->patiencePercentage,
  });
}

std::vector<int> DBService::GetLevelMilestones_TLS() const {
  std::vector<int> ids;
  for (const TLSLevelDB& level : GetLevelDBTLS()) {
    // A negative chestType means no chest, while 0 is a valid type. The result holds level ids,
    // which count from 1, not table positions.
    if (level.chestType >= 0) ids.push_back(level.id);
  }
  return ids;
}

const std::vector<TLSCustomerSpawnDB>& DBService::GetLevelCustomerSpawnDBsTLS() const {
  return Variant(AbTest().tlsCustomerSpawnAB, Tls().tlsCustomerSpawnDB, Tls().tlsCustomerSpawnDBA);
}

const std::vector<StationUnlockConfig>& DBService::GetStationUnlockConfigTLS() const {
  return Variant(AbTest().tlsStationUnlockAB, Tls().tlsStationUnlockDB, Tls().tlsStationUnlockDBA);
}

DBRow<StationUnlockDB> DBService::GetStationUnlockDBFrom_TLS() const {
  // Wraps a copy of the flat TLS list in a new row, giving it the shape of a main-game location
  // row. Each call copies the whole list; for one station GetStationUnlockConfigFrom_TLS searches
  // it in place.
  return std::make_shared<StationUnlockDB>(StationUnlockDB{.unlockConfigs = GetStationUnlockConfigTLS()});
}

DBRow<StationUnlockConfig> DBService::GetStationUnlockConfigFrom_TLS(StationType stationType) const {
  return Table(dbTls, GetStationUnlockConfigTLS()).First(&StationUnlockConfig::stationType, stationType);
}

std::string DBService::GetStationTooltipIconName_TLS(LevelInfoData levelInfo) const {
  // Only levelInfo.Level is used; the TLS list has no split by location.
  return TooltipIcon(GetStationUnlockConfigTLS(), levelInfo);
}

const std::vector<StationUpgradeConfig>& DBService::GetStationUpgradeConfigTLS() const {
  return Variant(AbTest().tlsStationUpgradeAB, Tls().tlsStationUpgradeDB, Tls().tlsStationUpgradeDBA);
}

DBRow<StationUpgradeConfig> DBService::GetStationUpgradeConfigFrom_TLS(StationType stationType, StationTaskType task,
                                                                       int upgradeGroup, int upgradeLevel) const {
  return Table(dbTls, GetStationUpgradeConfigTLS()).First(OfUpgrade(stationType, task, upgradeGroup, upgradeLevel));
}

DBRow<StationUpgradePriceDB> DBService::GetStationUpgradePriceDBFromTLS() const {
  const auto& rows =
      Variant(AbTest().tlsStationUpgradePriceAB, Tls().tlsStationUpgradePriceDB, Tls().tlsStationUpgradePriceDBA);
  // All TLS prices sit in the first row, where the main game has one row per location.
  return Table(dbTls, rows).At(0);
}

DBRows<StationUpgradePriceConfig> DBService::FindRangeStationUpgradePrice_TLS(StationType stationType,
                                                                              StationTaskType task,
                                                                              int upgradeGroup) const {
  return Prices(GetStationUpgradePriceDBFromTLS()).All(OfGroup(stationType, task, upgradeGroup));
}

DBRow<StationUpgradePriceConfig> DBService::GetStationUpgradePriceConfigFrom_TLS(StationType stationType,
                                                                                 StationTaskType task, int upgradeGroup,
                                                                                 int upgradeLevel) const {
  return Prices(GetStationUpgradePriceDBFromTLS()).First(OfUpgrade(stationType, task, upgradeGroup, upgradeLevel));
}

// --- The saga

DBRow<SagaMapDB> DBService::GetSagaMapDBFrom(int mapId) const { return Table(db, db->sagaMapDBs).At(mapId - 1); }

const std::vector<SagaChestRewardDB>& DBService::GetSagaChestRewardDBs() const {
  return Variant(AbTest().sagaChestRewardAB, db->sagaChestRewardDBs, db->sagaChestRewardDBsA);
}

DBRow<SagaChestRewardDB> DBService::GetSagaChestRewardDBFrom(int chestId) const {
  // Chest ids count from 1 and rows from 0, so chest 1 is row 0. This relies on the table being in
  // id order without gaps.
  return Table(db, GetSagaChestRewardDBs()).At(chestId - 1);
}

const std::vector<SagaLevelBoxDB>& DBService::GetSagaLevelBoxDBs() const {
  return Variant(AbTest().sagaLevelBoxAB, db->sagaLevelBoxDBs, db->sagaLevelBoxDBsA);
}

DBRow<SagaLevelBoxDB> DBService::GetSagaLevelBoxFrom(int level) const {
  // Searches by the level column, so levels without a box may be missing from the table.
  return Table(db, GetSagaLevelBoxDBs()).First(&SagaLevelBoxDB::level, level);
}

DBRow<SagaLevelChestRequirementDB> DBService::GetSagaLevelChestRequirementDBFrom(int location, int level) const {
  // Location and level both count from 1: location 2, level 3 reads entry 2 of wrapper row 1.
  const auto spa = Table(db, db->sagaLevelChestRequirementWrapperDBs).At(location - 1);
  return TableOf(spa, &SagaLevelChestRequirementWrapperDB::data).At(level - 1);
}

DBRow<SagaSpaLocationRewardDB> DBService::GetSagaSpaLocationRewardDBFrom(int spaId) const {
  const auto& rows =
      Variant(AbTest().sagaSpaLocationRewardsAB, db->sagaSpaLocationRewardDBs, db->sagaSpaLocationRewardDBsA);
  return Table(db, rows).At(spaId - 1);
}

DBRow<LocationCompleteDB> DBService::GetLocationCompleteDBFrom(int chapterId) const {
  return Table(db, db->locationCompleteDBs).First(&LocationCompleteDB::location, chapterId);
}

DBRow<ItemPartDB> DBService::GetItemPartFrom(CurrencyType type) const {
  return Table(db, db->itemPartDBs).First(&ItemPartDB::type, type);
}

// --- The shop and the events

const std::vector<ShopCommerceDB>& DBService::GetShopCommerceDBs() const { return db->shopCommerceDB.contents; }

const std::vector<ShopProductDB>& DBService::GetShopProductDBs() const { return db->shopProductDBs; }

const std::vector<CurrencyExchangeDB>& DBService::GetCurrencyExchangeDBs() const {
  return G::gameConfig->abTestConfig.currencyExchange ? db->currencyExchangeDBsA : db->currencyExchangeDBs;
}

DBRow<ShopCommerceDB> DBService::TryFindShopCommerce(CommerceTarget target) const {
  return Table(db, db->shopCommerceDB.contents).First(&ShopCommerceDB::target, target);
}

double DBService::GetShopProductDollarValue(std::string_view productId) const {
  const std::string prefix = Application::kIdentifier + ".";
  // The application prefix is removed from both sides, so a short id and its full store id match
  // each other whichever form the table or the caller uses.
  const std::string wanted = Replace(productId, prefix, "");
  for (const ShopProductDB& product : db->shopProductDBs) {
    if (Replace(product.productId, prefix, "") == wanted) return product.dollarValue;
  }
  // An unknown product is worth 0, which callers cannot tell from a listed product with a value of
  // 0.
  return 0;
}

DBRow<LotteryWheelLayoutDB> DBService::GetLotteryWheelLayoutDBFrom(int chapterId) const {
  return Table(db, db->lotteryWheelLayoutDBs).First(&LotteryWheelLayoutDB::layoutId, chapterId);
}

DBRows<CardDB> DBService::FindCardsByCollectionAndID(int collectionId, int rangeMin, int rangeMax) const {
  return Table(db, db->cardDBs).All([&](const CardDB& card) {
    // Both ends of the id range are included, so equal bounds select one id and a minimum above
    // the maximum selects nothing.
    return card.collection == collectionId && card.cardId >= rangeMin && card.cardId <= rangeMax;
  });
}

const std::vector<BingoSetItemData>& DBService::FindBingoSetItemByName(std::string_view name) const {
  const auto named = Table(db, db->bingoSetDBs).All(&BingoSetDB::setName, name);
  // An unknown name falls back to the first set, and of several sets with the same name the last
  // one wins. at(0) throws if there are no sets at all.
  return named.empty() ? db->bingoSetDBs.at(0).setItems : named.back()->setItems;
}

// --- The collection book

const std::vector<CollectionBookVIPDB>& DBService::GetCollectionBookVipDB(std::string_view abTestVal) const {
  return Variant(abTestVal, db->collectionBookVipDBs, db->collectionBookVipDBsA);
}

DBRow<CollectionBookVIPDB> DBService::GetVIPDB(std::string_view infoKey) const {
  // Uses the same test value as GetEligibleVIPs, so both read the same variant of the VIP table.
  return Table(db, GetCollectionBookVipDB(AbTest().vipUnlockRequirementAB))
      .First(&CollectionBookVIPDB::infoKey, infoKey);
}

DBRows<CollectionBookVIPDB> DBService::GetEligibleVIPs(WinType winType) const {
  const Table vips(db, GetCollectionBookVipDB(AbTest().vipUnlockRequirementAB));
  auto eligible = vips.All([&](const auto& vip) { return std::ranges::count(vip.winTypeEligible, winType) > 0; });
  // When no VIP accepts this win type, the first row of the table is used, so callers get at least
  // one entry. That makes the first row the default VIP, and moving it changes the fallback.
  if (eligible.empty()) eligible.push_back(vips.Require(0));
  return eligible;
}

const std::vector<CollectionBookCustomerDB>& DBService::GetCollectionBookCustomerDB(std::string_view abTestVal) const {
  return Variant(abTestVal, db->collectionBookCustomerDBs, db->collectionBookCustomerDBsA);
}

DBRow<CollectionBookCustomerDB> DBService::GetCustomerDB(std::string_view prefabKey) const {
  return Table(db, GetCollectionBookCustomerDB(AbTest().customerCollectionAB))
      .First(&CollectionBookCustomerDB::prefabKey, prefabKey);
}

// --- Home decoration

const std::vector<HomeDecorFurnitureDB>& DBService::GetFurnitureDB() const {
  return Variant(AbTest().homeDecorFurnitureAB, db->homeDecorFurnitureDbs, db->homeDecorFurnitureDbsA,
                 db->homeDecorFurnitureDbsB, db->homeDecorFurnitureDbsC);
}

DBRow<HomeDecorFurnitureDB> DBService::GetFurnitureDB(int furnitureIndex) const {
  // Matches the index column, whereas GetHomeDecorFurnitureBasedOnIndex takes a position in the
  // table. The two agree only while each row's index equals its position.
  return Table(db, GetFurnitureDB()).First(&HomeDecorFurnitureDB::index, furnitureIndex);
}

DBRow<PremiumManagerDB> DBService::GetPremiumManagerDB(int index) const {
  return Table(db, db->PremiumManagerDBs).At(index);
}

// The enum number is the row number, so the booster rows must stay in the order of Boost.
DBRow<BoosterDB> DBService::GetBoosterDB(Boost boost) const { return Table(db, db->boosterDBs).At(ToInt(boost)); }

DBRow<HomeDecorFurnitureDB> DBService::GetHomeDecorFurnitureBasedOnIndex(int index) const {
  return Table(db, GetFurnitureDB()).At(index);
}

DBRow<HomeDecorFurnitureDB> DBService::GetHomeDecorFurnitureBasedOnFurnitureId(std::string_view furnitureId) const {
  return Table(db, GetFurnitureDB()).First(&HomeDecorFurnitureDB::furnitureId, furnitureId);
}

DBRows<HomeDecorFurnitureDB> DBService::GetFurnitureDBsForSlotCategory(std::string_view slotCategory) const {
  return Table(db, GetFurnitureDB()).All(&HomeDecorFurnitureDB::slotCategory, slotCategory);
}

DBRows<HomeDecorFurnitureDB> DBService::GetFurnitureDBsForShopCategory(std::string_view shopCategory) const {
  return Table(db, GetFurnitureDB()).All(&HomeDecorFurnitureDB::shopCategory, shopCategory);
}

std::string DBService::GetShopCategoryBasedOnSlotCategory(std::string_view slotCategory) const {
  const auto furniture = Table(db, GetFurnitureDB()).First(&HomeDecorFurnitureDB::slotCategory, slotCategory);
  // The first piece of furniture for the slot category decides, so all furniture of one slot
  // category should share a shop category. Without any such furniture the result is an empty
  // string.
  return furniture ? furniture->shopCategory : "";
}

DBRow<HomeDecorHouseDB> DBService::GetHomeDecorHouseDB(int houseId) const {
  return Table(db, db->homeDecorHouseDbs).At(houseId);
}

const std::vector<HomeDecorHouseProgressionDB>& DBService::GetHouseProgressionDBList(int houseId) const {
  return ListOf(Table(db, db->homeDecorHouseProgressionDBs).At(houseId),
                &HomeDecorHouseProgressionDBWrapper::houseProgression);
}

const std::vector<HomeDecorRoomProgressionSetting>& DBService::GetRoomProgressionDBList(int houseId, int roomId) const {
  // Both ids are positions, first of the house and then of the room inside it.
  return ListOf(Table(db, GetHouseProgressionDBList(houseId)).At(roomId),
                &HomeDecorHouseProgressionDB::roomProgression);
}

DBRows<HomeDecorRoomProgressionSetting> DBService::GetRoomProgressionDBList(std::string_view roomCategory) const {
  DBRows<HomeDecorRoomProgressionSetting> slots;
  for (const auto& house : db->homeDecorHouseProgressionDBs) {
    // Takes at most one room per house, the first with this category. The slots come out in house
    // order and then in slot order.
    const auto room = Table(db, house.houseProgression).First(&HomeDecorHouseProgressionDB::roomCategory, roomCategory);
    // Builds an aliasing shared_ptr: it points at the slot inside the table and shares ownership
    // of db, so the tables live as long as the row is held. The slot must be bound by reference,
    // because the address of a loop copy would dangle.
    for (const auto& slot : ListOf(room, &HomeDecorHouseProgressionDB::roomProgression)) slots.emplace_back(db, &slot);
  }
  return slots;
}

DBRow<HomeDecorRoomProgressionSetting> DBService::GetSlotDB(int houseIndex, int roomIndex, int slotIndex) const {
  // slotIndex is the position within the room's list, so reordering that list changes which slot
  // an index means.
  return Table(db, GetRoomProgressionDBList(houseIndex, roomIndex)).At(slotIndex);
}
