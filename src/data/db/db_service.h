// Holds the read-only design data and answers every lookup in it, choosing the player's experiment variant each time.
#pragma once

#include <array>

#include "data/db/db_wrapper.h"
#include "data/db/deferred_rows.h"
#include "data/db/tls_db_wrapper.h"
#include "engine/content/asset.h"
#include "engine/core/json.h"
#include "engine/scene/component.h"
#include "meta/saga/level_info_data.h"
#include "simulation/stations/item_type.h"

class AssistantInfo;
class Bundle;
class CustomerInfo;
class CustomerStationInfo;
class ItemStationInfo;
class StationInfo;
class TutorialActions;
struct CustomerInfoOverride;
struct GameConfig;

// A row that stays valid when its database is reloaded. Null means that there is none.
template <class T>
using DBRow = std::shared_ptr<const T>;
template <class T>
using DBRows = std::vector<DBRow<T>>;

// A whole table comes by reference, and must not be kept past a reload.
class DBService : public Component {
 public:
  struct SpawnCapBound {
    int subLevel = 0;
    int64_t difficulty = 0;
  };

  // --- Loading
  // From the downloaded bundle if it is sound, else from the shipped one. Throws when neither is.
  void Init();
  void ReInit();
  // Applies the experiments' customer values and coin pack prices.
  void ApplyDBOverride();
  // False, and dbTls stays, when the spa's bundle is not loaded or is damaged.
  bool LoadTLSDB(std::string_view bundleId);
  void ApplyTLSCustomerDB();
  void RevertTLSCustomerDB();
  // The configuration that ships with the database; null when it is missing or damaged.
  std::unique_ptr<GameConfig> LoadDefaultConfig() const;

  // Reads a compressed JSON payload. Throws PayloadError or JsonError.
  template <class T>
  static T Decompress(std::string_view compressed) {
    T record;
    DecompressInto(compressed, TypeOf<T>(), &record);
    return record;
  }
  static uint32_t Hash(std::string_view text);

  // --- Levels
  const std::vector<LevelDB>& GetLevelDB(std::string_view abTestVal) const;
  DBRow<LevelDB> GetLevelDBFrom(LevelInfoData levelInfo) const;
  // The level's row as far as its spa and its reward go, which leaves a row not yet read unread: for the walks that
  // count keys over every level.
  static constexpr std::array<std::string_view, 2> kLevelKeyMembers{"location", "reward"};
  PlayerCurrency GetLevelRewardFrom(LevelInfoData levelInfo) const;
  // Every row read, for code that walks the whole table.
  const std::vector<LevelCustomerSpawnDB>& GetLevelCustomerSpawnDBs() const;
  // Its rows are read as WithRow asks for them.
  const std::vector<LevelCustomerSpawnDB>& GetLevelCustomerSpawnTable() const;
  DBRows<LevelCustomerSpawnConfig> FindRangeLevelCustomerSpawnConfig(int level, int subLevel, int attempt) const;
  // The caps of min's sub-level whose difficulty lies between the bounds, both included.
  DBRows<LevelCustomerSpawnCap> GetLevelCustomerSpawnCap(int level, SpawnCapBound min, SpawnCapBound max) const;
  DBRow<DifficultyRatingDB> FindClosestByDifficultyAndMinRange(LevelDifficulty difficulty, int minRange) const;
  DBRow<UpgradeInfoDisableDB> TryFindUpgradeInfoDisableByLevel(int key) const;
  DBRow<LevelDB> GetEndlessLevelDB() const;
  DBRow<PremiumManagerDB> GetPremiumManagerDB(int index) const;
  DBRow<BoosterDB> GetBoosterDB(Boost boost) const;
  const std::vector<LevelCustomerSpawnConfig>& GetEndlessLevelCustomerSpawnConfig() const;

  // --- Tasks
  DBRow<TaskDB> GetTaskFrom(uint32_t taskHashed) const;
  // By the task's name or its first step's procedure; 0 when there is none.
  uint32_t GetTaskHashedFrom(std::string_view name) const;
  bool IsItemRequiredForStation(ItemType itemType) const;

  // --- Stations
  const std::vector<StationUnlockDB>& GetStationUnlockDBs() const;
  DBRow<StationUnlockDB> GetStationUnlockDBFrom(int location) const;
  DBRow<StationUnlockConfig> GetStationUnlockConfigFrom(int location, StationType stationType) const;
  // The icon of the station that this level unlocks, or the empty text.
  std::string GetStationTooltipIconName(LevelInfoData levelInfo) const;
  const std::vector<StationUpgradeDB>& GetStationUpgradeDBs() const;
  DBRow<StationUpgradeDB> GetStationUpgradeDBFrom(int location) const;
  DBRows<StationUpgradeConfig> FindRangeStationUpgrade(int location, StationType stationType, StationTaskType task,
                                                       bool isTLS) const;
  DBRow<StationUpgradeConfig> GetStationUpgradeConfigFrom(int location, StationType stationType, StationTaskType task,
                                                          int upgradeGroup, int upgradeLevel) const;
  DBRow<StationUpgradePriceDB> GetStationUpgradePriceDBFrom(int location) const;
  DBRows<StationUpgradePriceConfig> FindRangeStationUpgradePrice(int location, StationType stationType,
                                                                 StationTaskType task, int upgradeGroup) const;
  DBRow<StationUpgradePriceConfig> GetStationUpgradePriceConfigFrom(int location, StationType stationType,
                                                                    StationTaskType task, int upgradeGroup,
                                                                    int upgradeLevel) const;
  // The first upgrade of each tool station that the player has unlocked.
  DBRows<StationUpgradePriceConfig> GetToolStationUpgradePriceDBList(int location) const;

  // --- The time-limited spa. Its tables are empty until one is loaded.
  const std::vector<TLSLevelDB>& GetLevelDBTLS() const;
  DBRow<TLSLevelDB> GetTLSLevelDB(int levelIndex) const;
  // The same level as an ordinary row.
  DBRow<LevelDB> GetTLSLevelDBFrom(int levelIndex) const;
  // The ids of the levels that end in a chest.
  std::vector<int> GetLevelMilestones_TLS() const;
  const std::vector<TLSCustomerSpawnDB>& GetLevelCustomerSpawnDBsTLS() const;
  const std::vector<StationUnlockConfig>& GetStationUnlockConfigTLS() const;
  DBRow<StationUnlockDB> GetStationUnlockDBFrom_TLS() const;
  DBRow<StationUnlockConfig> GetStationUnlockConfigFrom_TLS(StationType stationType) const;
  std::string GetStationTooltipIconName_TLS(LevelInfoData levelInfo) const;
  const std::vector<StationUpgradeConfig>& GetStationUpgradeConfigTLS() const;
  DBRow<StationUpgradeConfig> GetStationUpgradeConfigFrom_TLS(StationType stationType, StationTaskType task,
                                                              int upgradeGroup, int upgradeLevel) const;
  DBRow<StationUpgradePriceDB> GetStationUpgradePriceDBFromTLS() const;
  DBRows<StationUpgradePriceConfig> FindRangeStationUpgradePrice_TLS(StationType stationType, StationTaskType task,
                                                                     int upgradeGroup) const;
  DBRow<StationUpgradePriceConfig> GetStationUpgradePriceConfigFrom_TLS(StationType stationType, StationTaskType task,
                                                                        int upgradeGroup, int upgradeLevel) const;

  // --- The saga. These ids, locations and levels count from 1.
  DBRow<SagaMapDB> GetSagaMapDBFrom(int mapId) const;
  const std::vector<SagaChestRewardDB>& GetSagaChestRewardDBs() const;
  DBRow<SagaChestRewardDB> GetSagaChestRewardDBFrom(int chestId) const;
  const std::vector<SagaLevelBoxDB>& GetSagaLevelBoxDBs() const;
  DBRow<SagaLevelBoxDB> GetSagaLevelBoxFrom(int level) const;
  DBRow<SagaLevelChestRequirementDB> GetSagaLevelChestRequirementDBFrom(int location, int level) const;
  DBRow<SagaSpaLocationRewardDB> GetSagaSpaLocationRewardDBFrom(int spaId) const;
  DBRow<LocationCompleteDB> GetLocationCompleteDBFrom(int chapterId) const;
  DBRow<ItemPartDB> GetItemPartFrom(CurrencyType type) const;

  // --- The shop and the events
  const std::vector<ShopCommerceDB>& GetShopCommerceDBs() const;
  const std::vector<ShopProductDB>& GetShopProductDBs() const;
  const std::vector<CurrencyExchangeDB>& GetCurrencyExchangeDBs() const;
  DBRow<ShopCommerceDB> TryFindShopCommerce(CommerceTarget target) const;
  // With or without the store's prefix; 0 for an unknown product.
  double GetShopProductDollarValue(std::string_view productId) const;
  DBRow<LotteryWheelLayoutDB> GetLotteryWheelLayoutDBFrom(int chapterId) const;
  DBRows<CardDB> FindCardsByCollectionAndID(int collectionId, int rangeMin, int rangeMax) const;
  // The first set stands in for an unknown name.
  const std::vector<BingoSetItemData>& FindBingoSetItemByName(std::string_view name) const;

  // --- The collection book
  const std::vector<CollectionBookVIPDB>& GetCollectionBookVipDB(std::string_view abTestVal) const;
  DBRow<CollectionBookVIPDB> GetVIPDB(std::string_view infoKey) const;
  // The first VIP stands in when none suits the win type.
  DBRows<CollectionBookVIPDB> GetEligibleVIPs(WinType winType) const;
  const std::vector<CollectionBookCustomerDB>& GetCollectionBookCustomerDB(std::string_view abTestVal) const;
  DBRow<CollectionBookCustomerDB> GetCustomerDB(std::string_view prefabKey) const;

  // --- Home decoration
  const std::vector<HomeDecorFurnitureDB>& GetFurnitureDB() const;
  DBRow<HomeDecorFurnitureDB> GetFurnitureDB(int furnitureIndex) const;
  DBRow<HomeDecorFurnitureDB> GetHomeDecorFurnitureBasedOnIndex(int index) const;  // By position in the table.
  DBRow<HomeDecorFurnitureDB> GetHomeDecorFurnitureBasedOnFurnitureId(std::string_view furnitureId) const;
  DBRows<HomeDecorFurnitureDB> GetFurnitureDBsForSlotCategory(std::string_view slotCategory) const;
  DBRows<HomeDecorFurnitureDB> GetHomeDecorFurnitureBasedOnSlotCategory(std::string_view slotCategory) const {
    return GetFurnitureDBsForSlotCategory(slotCategory);
  }
  DBRows<HomeDecorFurnitureDB> GetFurnitureDBsForShopCategory(std::string_view shopCategory) const;
  std::string GetShopCategoryBasedOnSlotCategory(std::string_view slotCategory) const;
  DBRow<HomeDecorHouseDB> GetHomeDecorHouseDB(int houseId) const;
  const std::vector<HomeDecorHouseProgressionDB>& GetHouseProgressionDBList(int houseId) const;
  const std::vector<HomeDecorRoomProgressionSetting>& GetRoomProgressionDBList(int houseId, int roomId) const;
  // The slots of each house's first room of that category.
  DBRows<HomeDecorRoomProgressionSetting> GetRoomProgressionDBList(std::string_view roomCategory) const;
  DBRow<HomeDecorRoomProgressionSetting> GetSlotDB(int houseIndex, int roomIndex, int slotIndex) const;

  // --- Design assets; null when there is none.
  // Where several item stations share a type, the one that makes the running level's item.
  Ref<StationInfo> GetStationByType(StationType stationType) const;
  std::vector<Ref<CustomerStationInfo>> GetAllCustomerStations() const;
  std::vector<Ref<ItemStationInfo>> GetAllItemStations() const;
  Ref<AssistantInfo> GetAssistantByName(std::string_view name) const;
  Ref<CustomerInfo> GetCustomerInfoByName(std::string_view name) const;
  const CustomerInfoOverride* GetCustomerInfoOverride(std::string_view customerName) const;
  const std::vector<Ref<TutorialActions>>& GetTutorialConfigs() const { return tutorialActions; }

  std::vector<Ref<StationInfo>> stations;
  std::vector<Ref<AssistantInfo>> assistants;
  std::vector<Ref<CustomerInfo>> customers;
  std::vector<Ref<TutorialActions>> tutorialActions;
  std::vector<Ref<TutorialActions>> tutorialActionsPremiumManager;
  FIELDS(stations, assistants, customers, tutorialActions, tutorialActionsPremiumManager)

  std::shared_ptr<DBWrapper> db = std::make_shared<DBWrapper>();
  std::shared_ptr<TLSDBWrapper> dbTls;  // Null until one is loaded.
  Ref<TextAsset> dbTlsText;             // What dbTls was decoded from.
  Ref<Bundle> dbBundle;
  bool shouldReInit = false;  // A newer bundle was downloaded.

  // A table of db with its row `index` read: the levels' tables are read a row at a time, as they are first used.
  template <class Row>
  const std::vector<Row>& WithRow(const std::vector<Row>& table, size_t index) const {
    return deferredFor_.lock() == db ? deferred_.Read(table, index) : table;
  }
  // Row `index` of a table of db as far as the named members go; see DeferredRows::Peek.
  template <class Row>
  const Row& PeekRow(const std::vector<Row>& table, size_t index, std::span<const std::string_view> names) const {
    return deferredFor_.lock() == db ? deferred_.Peek(table, index, names) : table[index];
  }
  template <class Row>
  const std::vector<Row>& WithAllRows(const std::vector<Row>& table) const {
    return deferredFor_.lock() == db ? deferred_.ReadAll(table) : table;
  }

 private:
  std::unique_ptr<DBWrapper> DecodeDeferringLevels(std::string_view compressed);

  DeferredRows deferred_;
  std::weak_ptr<const DBWrapper> deferredFor_;  // the db whose tables deferred_ holds the rows of
  static void DecompressInto(std::string_view compressed, const FieldType& type, void* record);
  bool TryLoad(Ref<Bundle> bundle);
  const TLSDBWrapper& Tls() const;
};
