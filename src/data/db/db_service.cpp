// Loading, the experiments' overrides and the design assets. The table lookups are in db_lookups.cpp.
#include "data/db/db_service.h"

#include "assets/asset_manager.h"

#include "app/g.h"
#include "assets/asset_bundle_manager.h"
#include "assets/asset_util.h"
#include "data/config/game_config.h"
#include "engine/content/bundle.h"
#include "engine/core/class_registry.h"
#include "engine/core/log.h"
#include "framework/util/payload.h"
#include "framework/zoq.h"
#include "simulation/customers/customer_info.h"
#include "simulation/staff/assistant_info.h"
#include "simulation/stations/item_type_extensions.h"
#include "simulation/stations/station_info.h"
#include "simulation/tutorials/tutorial_actions.h"

// Loads the design database and looks up the assets held by the component. Init hands a bundle to
// TryLoad, which decodes its JSON into db and keeps the level tables' rows in deferred_ until
// WithRow, PeekRow or WithAllRows asks for them. ReInit repeats that load, while LoadTLSDB fills
// the separate dbTls. The Apply methods write experiment or spa values into customers and prices,
// so they must run after the load that supplies their tables.
REGISTER_CLASS(DBService, Component);

namespace {

constexpr char kBundleName[] = "db";
constexpr char kDatabaseAsset[] = "db";
constexpr char kDefaultConfigAsset[] = "default_config";

// Null for a missing or damaged asset.
template <class T>
std::unique_ptr<T> Decode(const Ref<TextAsset>& asset, std::string_view name) {
  try {
    if (asset) return std::make_unique<T>(DBService::Decompress<T>(asset->text));
    Log::Warning("The design data \"{}\" is missing", name);
  } catch (const std::runtime_error& error) {
    Log::Warning("The design data \"{}\" is damaged: {}", name, error.what());
  }
  return nullptr;
}

// Several item stations share these types, and differ in what they make.
std::optional<ItemType> ItemOfSharedStation(StationType stationType) {
  // An empty result means that the station type alone identifies the station, so GetStationByType
  // then skips its item check.
  switch (stationType) {
    case StationType::Ice: return ItemTypeExtensions::GetIcedItemType();
    case StationType::Cocktail: return ItemTypeExtensions::GetCocktailItemType();
    case StationType::StationItemC: return ItemType::ItemBC;
    case StationType::StationItemF: return ItemType::ItemEF;
    default: return std::nullopt;
  }
}

// The levels' tables, by name: nine tenths of the design data, of which a level needs a row each.
template <class Visit>
void ForEachLevelTable(DBWrapper& db, Visit visit) {
  // Each name must equal the table's key in the JSON, because DecodeDeferringLevels cuts the rows
  // out by name and attaches them by the same name.
  visit("levelCustomerSpawnDBs", db.levelCustomerSpawnDBs);
  visit("levelCustomerSpawnDBsA", db.levelCustomerSpawnDBsA);
  visit("levelCustomerSpawnDBsB", db.levelCustomerSpawnDBsB);
  visit("levelCustomerSpawnDBsC", db.levelCustomerSpawnDBsC);
  visit("levelDBs", db.levelDBs);
  visit("levelDBsA", db.levelDBsA);
  visit("levelDBsB", db.levelDBsB);
  visit("levelDBsC", db.levelDBsC);
  visit("levelCustomerSpawnCapDBs", db.levelCustomerSpawnCapDBs);
}

template <class T>
Ref<T> FirstAsset(const std::vector<Ref<T>>& assets, auto matches) {
  const auto found = std::ranges::find_if(assets, matches);
  return found != assets.end() ? *found : nullptr;
}

template <class Kind>
std::vector<Ref<Kind>> StationsOfKind(const std::vector<Ref<StationInfo>>& stations) {
  std::vector<Ref<Kind>> found;
  for (const auto& station : stations) {
    // As gives null for a station of another kind, which drops it; the rest keep their order.
    if (auto ofKind = station.As<Kind>()) found.push_back(ofKind);
  }
  return found;
}

}  // namespace

void DBService::Init() {
  Zoq::BeginTiming("DBService Init");
  if (TryLoad(AssetUtil::OpenBundle(kBundleName))) return;
  // Reached only when the first bundle failed to open or decode, and done before the shipped
  // bundle is tried.
  AssetUtil::SetAsideDamagedBundle(kBundleName);
  if (TryLoad(Bundle::Open(AssetUtil::GetBundleStreamingAssetsPath(kBundleName)))) return;
  throw std::runtime_error("The design database cannot be read");
}

std::unique_ptr<DBWrapper> DBService::DecodeDeferringLevels(std::string_view compressed) {
  auto loaded = std::make_unique<DBWrapper>();
  std::vector<std::string_view> names;
  ForEachLevelTable(*loaded, [&](std::string_view name, auto&) { names.push_back(name); });
  DeferredRows deferred;
  // The level rows are cut out first, so ReadJson parses only what is left. Attach follows once
  // the wrapper is filled; the wrapper stays at one heap address when TryLoad takes ownership, so
  // references to its tables remain good.
  ReadJson(deferred.CutOut(Util::DecompressData(compressed), names), TypeOf<DBWrapper>(), loaded.get());
  ForEachLevelTable(*loaded, [&](std::string_view name, auto& table) { deferred.Attach(name, table); });
  // Replaced last, so a throw while decoding leaves the rows of the current db in place.
  deferred_ = std::move(deferred);
  return loaded;
}

bool DBService::TryLoad(Ref<Bundle> bundle) {
  if (!bundle) return false;
  std::unique_ptr<DBWrapper> loaded;
  if (const auto asset = bundle->Load<TextAsset>(kDatabaseAsset)) {
    try {
      loaded = DecodeDeferringLevels(asset->text);
    } catch (const std::runtime_error& error) {
      Log::Warning("The design data \"{}\" is damaged: {}", kDatabaseAsset, error.what());
    }
  } else {
    Log::Warning("The design data \"{}\" is missing", kDatabaseAsset);
  }
  // A failed attempt releases its bundle and leaves db, deferredFor_ and dbBundle as they were, so
  // Init can try another.
  if (!loaded) {
    bundle->Unload(true);
    return false;
  }
  db = std::move(loaded);
  // Held weakly and compared with db at each read: if db is ever pointed at another wrapper, the
  // comparison fails and tables are returned as they stand, without these rows.
  deferredFor_ = db;
  dbBundle = std::move(bundle);
  return true;
}

void DBService::ReInit() {
  // The member is cleared before Init runs. If Init throws, dbBundle stays null, the old tables
  // stay in db and shouldReInit keeps its value.
  if (dbBundle) std::exchange(dbBundle, nullptr)->Unload(true);
  Init();
  // Only a game configuration still carrying the fallback id is refreshed from the new bundle; one
  // with another id is kept.
  if (G::gameConfig->configId == GameConfig::kFallbackId) {
    const auto config = LoadDefaultConfig();
    if (config && config->configId == GameConfig::kFallbackId) G::gameConfig->InitFromOtherData(*config);
  }
  shouldReInit = false;
}

std::unique_ptr<GameConfig> DBService::LoadDefaultConfig() const {
  return dbBundle ? Decode<GameConfig>(dbBundle->Load<TextAsset>(kDefaultConfigAsset), kDefaultConfigAsset) : nullptr;
}

bool DBService::LoadTLSDB(std::string_view bundleId) {
  // Only the id is lowercased: "Spa1" gives the asset "db_spa1" in the bundle "tls_db_spa1".
  const std::string assetName = "db_" + ToLower(bundleId), bundleName = "tls_" + assetName;
  AssetManager::TakeWhatWasFetchedAgain(bundleName);
  Ref<TextAsset> text = Zoq::Asset()->GetText(bundleName, assetName);
  // The start checks the event more than once; the text it decoded last time makes the same tables again.
  if (dbTls && text && text == dbTlsText) return true;
  auto loaded = Decode<TLSDBWrapper>(text, assetName);
  // The download may have been damaged since a start found it sound.
  if (!loaded && AssetManager::ReadAgainFor(bundleName)) {
    text = Zoq::Asset()->GetText(bundleName, assetName);
    loaded = Decode<TLSDBWrapper>(text, assetName);
  }
  if (!loaded) return false;
  // Tables and text change together, since the early return above takes an equal text as proof
  // that dbTls is current.
  dbTls = std::move(loaded);
  dbTlsText = text;
  return true;
}

void DBService::DecompressInto(std::string_view compressed, const FieldType& type, void* record) {
  // The void pointer carries no type, so record must point to a live object of exactly the type
  // described.
  ReadJson(Util::DecompressData(compressed), type, record);
}

uint32_t DBService::Hash(std::string_view text) { return Util::Hash(text); }

void DBService::ApplyDBOverride() {
  const ABTestConfig& abTest = G::gameConfig->abTestConfig;
  for (const auto& customer : customers) {
    // Matched on customerName, whereas GetCustomerInfoByName compares the asset's name.
    const CustomerInfoOverride* values = GetCustomerInfoOverride(customer->customerName);
    if (!values) continue;
    if (abTest.customerPatienceDecay) customer->SetPatienceDecaySpeed(values->patienceDecaySpeeds);
    if (abTest.customerTip) customer->SetTip(static_cast<float>(values->tip));
  }

  // Packs count from 1 and prices from 0. With prices {100, 250}, pack 2 costs 250 and pack 3
  // keeps its price. The rows are changed in place, so a reload brings back the bundle's prices.
  const std::vector<int32_t>& prices = abTest.overrideCoinPackPrice;
  for (ShopCommerceDB& entry : db->shopCommerceDB.contents) {
    const int pack = entry.target.target;
    if (entry.target.type == ProductType::Coins && pack >= 1 && pack <= std::ssize(prices))
      entry.price.count = prices[pack - 1];
  }
}

const CustomerInfoOverride* DBService::GetCustomerInfoOverride(std::string_view customerName) const {
  const auto& overrides = G::gameConfig->abTestConfig.customerInfoOverrides;
  const auto found = std::ranges::find(overrides, customerName, &CustomerInfoOverride::customerName);
  // Points into the configuration's own list, so it must not be kept once that list changes. The
  // first of duplicate names wins.
  return found != overrides.end() ? &*found : nullptr;
}

void DBService::ApplyTLSCustomerDB() {
  for (const TLSCustomerDB& row : Tls().tlsCustomerDB) {
    // Rows naming an unknown customer are skipped.
    if (const auto customer = GetCustomerInfoByName(row.customerName)) {
      customer->OverrideTLSCustomerInfo(row.customerPatienceDecay, static_cast<float>(row.customerTip));
    }
  }
}

void DBService::RevertTLSCustomerDB() {
  // Resets all customers, including those that no spa row touched.
  for (const auto& customer : customers) customer->SetCustomerInfoToDefault();
}

Ref<StationInfo> DBService::GetStationByType(StationType stationType) const {
  const std::optional<ItemType> item = ItemOfSharedStation(stationType);
  return FirstAsset(stations, [&](const Ref<StationInfo>& station) {
    if (station->type != stationType) return false;
    const auto itemStation = station.As<ItemStationInfo>();
    // For StationItemC, say, a station must be an ItemStationInfo that produces ItemBC; one of the
    // right type but another item is passed over.
    return !item || (itemStation && itemStation->producedItemType == *item);
  });
}

std::vector<Ref<CustomerStationInfo>> DBService::GetAllCustomerStations() const {
  return StationsOfKind<CustomerStationInfo>(stations);
}

std::vector<Ref<ItemStationInfo>> DBService::GetAllItemStations() const {
  return StationsOfKind<ItemStationInfo>(stations);
}

Ref<AssistantInfo> DBService::GetAssistantByName(std::string_view name) const {
  return FirstAsset(assistants, [&](const auto& assistant) { return assistant->assistantName == name; });
}

Ref<CustomerInfo> DBService::GetCustomerInfoByName(std::string_view name) const {
  return FirstAsset(customers, [&](const auto& customer) { return customer->name == name; });
}
