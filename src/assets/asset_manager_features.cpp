/*
 * Loads, swaps and releases content by feature. Maps, locations and decoration rooms go through
 * SwitchSlot, which remembers one bundle name per kind and unloads the previous one. Features that
 * arrive by download go through EnsureBundle and mostly LoadFeature: wait for the bundle, start
 * its atlases, then wait until waitLoadList is empty. Spa icons follow the current saga map, and
 * TryLoadSpaIcon must have recorded that map before SpaIconConsistencyCheck can do anything for
 * it.
 */
#include "app/g.h"
#include "app/scenes/scene_loader.h"
#include "assets/asset_bundle_manager.h"
#include "assets/asset_manager.h"
#include "assets/bundle_names.h"
#include "data/db/db_service.h"
#include "data/liveevents/live_event_manager.h"
#include "data/liveevents/live_event_types.h"
#include "data/save/home_decor_data.h"
#include "events/mini_game/mini_game_manager.h"
#include "events/time_limited_spa/time_limited_spa_manager.h"
#include "framework/zoq.h"
#include "meta/saga/saga_map_service.h"

using namespace BundleNames;

namespace {

bool IsLoaded(std::string_view bundleName) { return Zoq::Asset()->IsAssetLoaded(bundleName); }

std::string SpaIconBundle(int32_t location) { return fmt::format("icon_spa_{}", location); }
std::string SpaIconAtlas(int32_t location) { return fmt::format("asseticonspa{}", location); }
std::string FurnitureIconBundle(const std::string& shopCategory) { return "hd_furniture_icon_" + shopCategory; }
// Only the atlas name is put in lower case: "Rome" gives "ui_tls_rome", while the bundle names are
// built from the id as it comes.
std::string TLSAtlas(std::string_view bundleId) { return "ui_tls_" + ToLower(bundleId); }

// Live events and scheduled offers have one atlas each, in a bundle named after it.
std::string LiveBundle(const std::string& atlasName) { return atlasName.empty() ? "" : "lo_" + atlasName; }

// The name serves twice, as the atlas and, behind "lo_", as its bundle: WinStreak gives atlas
// "win_streak" in bundle "lo_win_streak".
std::string LiveOpsAtlas(LiveOpsType liveOps) {
  switch (liveOps) {
    case LiveOpsType::CashFrenzy: return "cash_frenzy";
    case LiveOpsType::CustomerFrenzy: return "customer_frenzy";
    case LiveOpsType::WinStreak: return "win_streak";
    case LiveOpsType::WinStreakBuff: return "win_streak_buff";
    default: return "";
  }
}

// The bundle must be loaded by now, as its assets are taken straight from the registry. Each call
// overwrites the four fields, so the manager holds those of the event handed over last.
void HandOverTLSAssets(const std::string& bundleName) {
  const AssetBundleManager& registry = *Zoq::Asset();
  auto& manager = *G::timeLimitedSpaManager;
  manager.tlsSpriteAsset = registry.GetTMPSpriteAsset(bundleName, "TLS_SpritesAsset_objectives");
  manager.tlsBGMLobby = registry.GetAudioClip(bundleName, "BGM_TLS_lobby");
  manager.tlsBGMGameplay = registry.GetAudioClip(bundleName, "BGM_TLS_gameplay");
  manager.tlsSFXPopup = registry.GetAudioClip(bundleName, "SFX_TLS_teaser");
}

}  // namespace

// The slot takes the new name even when the load then fails, so it tells what was asked for and
// not what is loaded.
void AssetManager::SwitchSlot(std::string& slot, const std::string& bundleName) {
  if (slot != bundleName) UnloadBundle(std::exchange(slot, bundleName));
  // Also when the slot keeps its name: a bundle that was missing last time may have been downloaded since.
  LoadBundle(bundleName);
}

// The body never waits, and the result of the load is dropped: a caller that awaits this is not
// told of a bundle that cannot be had.
Task<> AssetManager::LoadLocationBundleAsync(int32_t location) {
  SwitchSlot(currentLocationBundle, Location(location));
  co_return;
}

Task<> AssetManager::LoadSagaMapBundleAsync(int32_t mapId) {
  SwitchSlot(currentSagaMapBundle, Map(mapId));
  co_return;
}

void AssetManager::LoadHomeDecorRoomBundle(const HouseInfoData& houseInfoData) {
  SwitchSlot(currentHomeDecorBundle, Room(houseInfoData.houseIndex, houseInfoData.roomIndex));
}

void AssetManager::UnloadHomeDecorRoomBundle() {
  UnloadBundle(std::exchange(currentHomeDecorBundle, ""));
  // The list is emptied before the loop starts, so a second call finds no furniture bundles to
  // unload again.
  for (const std::string& bundle : std::exchange(loadedHomeDecorFurnitureBundle, {})) UnloadBundle(bundle);
}

void AssetManager::LoadHomeDecorFurnitureIconBundles(const std::string& shopCategory) {
  const std::string bundle = FurnitureIconBundle(shopCategory);
  // LoadBundle also answers false for a bundle that is in already, so without the first test the
  // atlas would not be asked for in that case.
  if (IsLoaded(bundle) || LoadBundle(bundle)) LoadSprites(true, bundle, "furniture_" + shopCategory);
}

void AssetManager::UnloadHomeDecorFurnitureIconBundles(const std::string& shopCategory) {
  UnloadBundle(FurnitureIconBundle(shopCategory));
}

Ref<Sprite> AssetManager::GetBingoSetItemSprite(const std::string& bingoSet, const std::string& spriteName) {
  if (bingoSet != currentBingoSet) {
    // The slot stays empty until the new set has loaded. After a failed load the next call
    // therefore tries again instead of taking the set for loaded.
    UnloadBundle(std::exchange(currentBingoSet, ""));
    if (LoadBundle(bingoSet)) {
      currentBingoSet = bingoSet;
      // The set's name is both bundle and atlas. Its sprites go to the global map, where the
      // GetSprite below looks for them.
      LoadSprites(true, bingoSet, bingoSet);
    }
  }
  return GetSprite(spriteName);
}

std::vector<int32_t> AssetManager::GetSpaLocationID(int32_t mapId) const {
  std::vector<int32_t> locations;
  if (const auto map = G::dbService->GetSagaMapDBFrom(mapId)) {
    // Both ends count: a map from 4 to 7 gives 4, 5, 6 and 7. An unknown map gives an empty list,
    // and the loops over it do nothing.
    for (int32_t location = map->visualStartIndex; location <= map->visualEndIndex; ++location)
      locations.push_back(location);
  }
  return locations;
}

// A download fetched again in place of a damaged one brings the pictures that the damaged one lacked.
Task<> AssetManager::LoadSpaIconBundle(int32_t location) {
  const std::string bundle = SpaIconBundle(location);
  // When neither call brings anything new the atlas is left alone, which lets
  // SpaIconConsistencyCheck repeat this freely. The sprites are only requested here: whoever needs
  // them must await WaitForLoads, as TryLoadSpaIcon does.
  if (TakeWhatWasFetchedAgain(bundle) || LoadBundle(bundle)) LoadSpritesAsync(false, bundle, SpaIconAtlas(location));
  co_return;
}

void AssetManager::UnloadSpaIconBundle(int32_t location) {
  UnloadBundle(SpaIconBundle(location));
  ForgetAtlas(SpaIconAtlas(location));
}

Task<> AssetManager::TryLoadSpaIcon(int32_t mapId) {
  // The new id is stored before anything is awaited, so a second call for the same map returns at
  // once, even while the first is still loading.
  if (std::exchange(currentMapSpaIconLoaded, mapId) == mapId) co_return;
  // The loop walks the old map's locations while the member already holds the new ones. A location
  // on both lists is unloaded here and loaded again below.
  for (const int32_t location : std::exchange(currentLocationIconBundle, GetSpaLocationID(mapId)))
    UnloadSpaIconBundle(location);
  co_await LoadSpaIconBundleOfMapId(mapId);
  co_await WaitForLoads();
}

Task<> AssetManager::LoadSpaIconBundleOfMapId(int32_t mapId) {
  // Records neither the map nor its locations, so icons loaded by a direct call are not on the
  // list that TryLoadSpaIcon unloads from.
  for (const int32_t location : GetSpaLocationID(mapId)) co_await LoadSpaIconBundle(location);
}

void AssetManager::SpaIconConsistencyCheck() {
  if (G::sagaMapService->sagaMapId != currentMapSpaIconLoaded) return;
  // Nobody waits for these loads. A bundle that still cannot be had is simply asked for again at
  // the next check.
  for (const int32_t location : currentLocationIconBundle) Detach(LoadSpaIconBundle(location));
}

Task<bool> AssetManager::EnsureBundle(std::string bundleName) {
  if (!IsLoaded(bundleName) && LoadBundleAsync(bundleName)) {
    // The second condition ends the wait for a load that failed: its name leaves the wait list
    // although the bundle never came. The name is a by-value parameter, so it outlives the
    // caller's string while this is suspended.
    co_await Until([&] { return IsLoaded(bundleName) || !waitLoadList.contains(bundleName); });
  }
  co_return IsLoaded(bundleName);
}

Task<bool> AssetManager::LoadFeature(std::string bundleName, std::vector<std::string> atlasNames) {
  if (!co_await EnsureBundle(bundleName)) co_return false;
  for (const std::string& atlas : atlasNames) {
    if (!FindAtlas(atlas)) LoadSpritesAsync(true, bundleName, atlas);
  }
  // This waits for the whole list, other features' loads included. The true that follows vouches
  // for the bundle only, not for each atlas.
  co_await WaitForLoads();
  co_return true;
}

Task<bool> AssetManager::TryLoadAssetHomeDecor() {
  co_await G::sceneLoader->ActionAfterDownload([] {});
  co_return co_await LoadFeature(kHomeDecor, {"home_decor"});
}

Task<bool> AssetManager::TryLoadAssetHomeDecorSaga() {
  co_await G::sceneLoader->ActionAfterDownload([] {});
  co_return co_await LoadFeature(kHomeDecorSaga, {"home_decor_saga"});
}

Task<bool> AssetManager::LoadLiveFeature(std::string atlasName) {
  // Asked for during the download, the bundle would count as missing and the result would be
  // false.
  co_await Until([] { return !G::liveEventManager->IsDownloading(); });
  co_return co_await LoadFeature(LiveBundle(atlasName), {atlasName});
}

Task<bool> AssetManager::TryLoadAssetLiveOps(LiveOpsType liveOps) { return LoadLiveFeature(LiveOpsAtlas(liveOps)); }

Task<bool> AssetManager::TryLoadAssetScheduledOffer(ScheduledOfferType type, std::string theme) {
  return LoadLiveFeature(GetScheduledOfferAssetName(type, theme));
}

Task<bool> AssetManager::TryLoadMiniGameAssets(int32_t stageIndex) {
  if (stageIndex >= 1) co_await Until([] { return !G::miniGameManager->IsDownloading(); });
  // Stage 0 is "builtin_mg_stage_0" and needs no wait for downloads; stage 3 is "mg_stage_3", with
  // the atlas "mini_game_item_stage_3".
  const std::string bundle = fmt::format("{}mg_stage_{}", stageIndex == 0 ? "builtin_" : "", stageIndex);
  if (!co_await EnsureBundle(bundle)) co_return false;
  LoadSpritesAsync(true, bundle, fmt::format("mini_game_item_stage_{}", stageIndex));
  co_await WaitForLoads();
  co_return true;
}

Task<> AssetManager::TryLoadDownloadedUI() {
  // The results are dropped on purpose of order only: a missing first bundle does not keep the
  // second from loading.
  co_await LoadFeature(kCollectionBook, {"collection_book"});
  co_await LoadFeature(kDownloadedInterface,
                       {"spa_location_icons_downloadable", "manager_downloadable", "station_icons_downloadable"});
}

Task<bool> AssetManager::TryLoadTLSBundleAsync(std::string bundleId) {
  // The database comes first, and if it is missing the event's main bundle is not even requested.
  // The assets handed over next come from that main bundle, so both must be in before it.
  if (!co_await EnsureBundle(TLSDatabase(bundleId)) || !co_await EnsureBundle(TLS(bundleId))) co_return false;
  HandOverTLSAssets(TLS(bundleId));
  if (!co_await EnsureBundle(TLSLocation(bundleId))) co_return false;
  LoadTLSSpritesAsync(bundleId, TLSAtlas(bundleId));
  co_await WaitForLoads();
  co_return true;
}

// The bundles stay loaded, so that coming back to the event is quick.
void AssetManager::TryToUnloadTLSBundle(const std::string& bundleId) { ForgetAtlas(TLSAtlas(bundleId)); }

// The bundle is registered a few frames before its pictures are read: a window opened in between, as the first tap
// on Play after a start may be, would draw the event without them.
bool AssetManager::IsLiveOpsBundleLoaded(LiveOpsType liveOps) const {
  const std::string atlas = LiveOpsAtlas(liveOps);
  return IsLoaded(LiveBundle(atlas)) && FindAtlas(atlas);
}

// Tells of the bundle alone; its atlas may still be loading, unlike with IsLiveOpsBundleLoaded.
bool AssetManager::IsHomeDecorBundleLoaded() const { return IsLoaded(kHomeDecor); }

bool AssetManager::IsCollectionBookBundleLoaded() const {
  // Both bundles that TryLoadDownloadedUI asks for must be in; one of them is not enough.
  return IsLoaded(kCollectionBook) && IsLoaded(kDownloadedInterface);
}
