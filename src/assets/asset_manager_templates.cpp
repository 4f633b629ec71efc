#include "app/g.h"
#include "assets/asset_bundle_manager.h"
#include "assets/asset_manager.h"
#include "assets/asset_util.h"
#include "assets/bundle_download_manager.h"
#include "assets/bundle_names.h"
#include "data/save/user_data.h"
#include "engine/scene/scene.h"
#include "events/time_limited_spa/time_limited_spa_manager.h"
#include "framework/zoq.h"
#include "meta/home_decor/home_decor_manager.h"
#include "meta/saga/saga_map_location_view.h"
#include "meta/saga/saga_map_service.h"
#include "simulation/level/level_data_storage.h"

using namespace BundleNames;

namespace {

Ref<SceneObject> CloneAs(const std::string& name, const Ref<SceneObject>& original, const Ref<SceneObject>& parent) {
  if (!original) return nullptr;
  const auto clone = Clone(original, parent);
  clone->name = name;
  return clone;
}

std::string CurrentEventId() { return G::timeLimitedSpaManager->currentEventBundleId(); }

// A level's room and props come from the spa of the level being played, whatever level of another spa or of the event
// has been tapped on a map since; outside a level, from the last level opened.
int32_t PlayedLocation() {
  return G::levelDataStorage ? G::levelDataStorage->LevelInfo.Location : G::sagaMapService->levelInfoData.Location;
}

}  // namespace

bool AssetManager::TakeWhatWasFetchedAgain(const std::string& bundleName) {
  if (!AssetUtil::inUseWhileFetched.contains(bundleName) || !AssetUtil::BundleExistPersistent(bundleName)) {
    return false;
  }
  AssetUtil::inUseWhileFetched.erase(bundleName);
  Zoq::Asset()->UnloadBundle(bundleName, false);  // What was taken from it stays in use until it is replaced.
  const bool taken = Zoq::Asset()->LoadBundle(bundleName, AssetUtil::GetBundlePath(bundleName));
  if (taken) G::asset->TakeAgainWhatCameFrom(bundleName);
  AssetUtil::RemoveSetAsideUnlessRead(bundleName);
  return taken;
}

// What a download lacks may be damage to its file rather than a fault of the content: a damaged download is set aside
// and fetched again, and the bundle that ships with the game, where one does, stands in for it at once. Where none
// does, the damaged one stays in use for what of it still reads, as the event spa's map beside its damaged room, until
// the one fetched again takes its place.
bool AssetManager::ReadAgainFor(const std::string& bundleName) {
  using enum AssetUtil::ReadAgain;
  const AssetUtil::ReadAgain read =
      Zoq::Asset()->IsAssetLoaded(bundleName) ? AssetUtil::SetAsideIfDamaged(bundleName) : NotRead;
  if (read == Sound) {
    // The file in the download's place may be another than the one read before: a second game on the same folder
    // may have set that one aside and fetched it again.
    Zoq::Asset()->UnloadBundle(bundleName, false);
    return Zoq::Asset()->LoadBundle(bundleName, AssetUtil::GetBundlePath(bundleName));
  }
  if (read != SetAside) return false;
  Detach(G::bundleDownloadManager->FetchWhatWasSetAside());
  if (!AssetUtil::BundleExistStreaming(bundleName)) {
    AssetUtil::inUseWhileFetched.emplace(bundleName);
    return false;
  }
  Zoq::Asset()->UnloadBundle(bundleName, false);
  return Zoq::Asset()->LoadBundle(bundleName, AssetUtil::GetBundleStreamingAssetsPath(bundleName));
}

// Until then, what it lacks is no fault of the content to report.
bool AssetManager::AwaitsItsFetch(const std::string& bundleName) {
  return AssetUtil::setAside.contains(bundleName) && !AssetUtil::BundleExistPersistent(bundleName) &&
         (!Zoq::Asset()->IsAssetLoaded(bundleName) || AssetUtil::inUseWhileFetched.contains(bundleName));
}

Ref<SceneObject> AssetManager::GetOriginalPrefab(const std::string& name, const std::string& bundleName) const {
  TakeWhatWasFetchedAgain(bundleName);
  if (const auto original = Zoq::Asset()->GetPrefab(bundleName, name)) return original;
  if (ReadAgainFor(bundleName)) {
    if (const auto again = Zoq::Asset()->GetPrefab(bundleName, name)) return again;
  }
  if (!AwaitsItsFetch(bundleName)) ReportMissing("template", fmt::format("{}/{}", bundleName, name));
  return nullptr;
}

Ref<SceneObject> AssetManager::GetOriginalPrefab(AssetPrefabType, const std::string& name,
                                                 const std::string& bundleName) const {
  return GetOriginalPrefab(name, bundleName);
}

Ref<SceneObject> AssetManager::GetClonePrefab(const std::string& name, Ref<SceneObject> parent,
                                              const std::string& bundleName) const {
  return CloneAs(name, GetOriginalPrefab(name, bundleName), parent);
}

Ref<SceneObject> AssetManager::GetClonePrefab(AssetPrefabType, const std::string& name, Ref<SceneObject> parent,
                                              const std::string& bundleName) const {
  return GetClonePrefab(name, parent, bundleName);
}

Ref<SceneObject> AssetManager::GetOriginalLocationPrefab(AssetPrefabType, const std::string& name,
                                                         bool isLocationGeneral, bool isEndlessLevel) const {
  if (isLocationGeneral) return GetOriginalPrefab(name, kLocationGeneral);
  const int32_t location = isEndlessLevel ? G::userData->endlessLevelData.currentSpaId : PlayedLocation();
  return GetOriginalPrefab(name, Location(location));
}

Ref<SceneObject> AssetManager::GetTLSLocationPrefab(AssetPrefabType, const std::string& name,
                                                    const std::string& bundleId) const {
  return GetOriginalPrefab(name, TLSLocation(bundleId));
}

Ref<SceneObject> AssetManager::GetCloneLocationPrefab(AssetPrefabType type, const std::string& name,
                                                      Ref<SceneObject> parent, bool isLocationGeneral,
                                                      bool isTimeLimitedSpa, bool isEndlessLevel) const {
  const auto original = isTimeLimitedSpa ? GetTLSLocationPrefab(type, name, CurrentEventId())
                                         : GetOriginalLocationPrefab(type, name, isLocationGeneral, isEndlessLevel);
  return CloneAs(name, original, parent);
}

Ref<SagaMapLocationView> AssetManager::GetCloneSagaMapPrefab(const std::string& name, Ref<SceneObject> parent,
                                                             bool isTLS) const {
  return GetClonePrefab<SagaMapLocationView>(name, parent,
                                             isTLS ? TLSLocation(CurrentEventId()) : currentSagaMapBundle);
}

std::string AssetManager::LoadFurnitureBundle(int32_t bundleIndex) {
  const std::string bundle = fmt::format("hd_furniture_{}", bundleIndex);
  if (LoadBundle(bundle)) loadedHomeDecorFurnitureBundle.push_back(bundle);
  return bundle;
}

Ref<SceneObject> AssetManager::GetOriginalHomeDecorPrefab(AssetPrefabType type, const std::string& name,
                                                          int32_t bundleIndex) {
  if (type == AssetPrefabType::HomeDecorFurniture) return GetOriginalPrefab(name, LoadFurnitureBundle(bundleIndex));
  if (type != AssetPrefabType::HomeDecorRoom) return nullptr;
  const HouseInfoData& room = G::homeDecorManager->currentOpenedRoom;
  return GetOriginalPrefab(name, Room(room.houseIndex, room.roomIndex));
}

Ref<SceneObject> AssetManager::GetCloneHomeDecorPrefab(AssetPrefabType type, const std::string& name,
                                                       Ref<SceneObject> parent, int32_t bundleIndex) {
  return CloneAs(name, GetOriginalHomeDecorPrefab(type, name, bundleIndex), parent);
}

Ref<Material> AssetManager::GetHomeDecorPaintMaterial(const std::string& materialName, int32_t bundleIndex) {
  return Zoq::Asset()->GetMaterial(LoadFurnitureBundle(bundleIndex), materialName);
}

Ref<SceneObject> AssetManager::GetCustomerStatusParticle(const std::string& name) const {
  return Zoq::Asset()->GetPrefab(kCustomerStatus, name);  // Not every status has one, so a miss is no fault.
}

Ref<SceneObject> AssetManager::GetCustomerParticle(const std::string& name) const {
  return GetOriginalPrefab(name, kTemplates);
}

Ref<LocationLevelData> AssetManager::GetTLSLocationLevelData(const std::string& bundleId) const {
  const std::string bundle = TLS(bundleId);
  TakeWhatWasFetchedAgain(bundle);
  if (const auto layout = Zoq::Asset()->GetLocationLevelData(bundle, "LocationLevelData")) return layout;
  return ReadAgainFor(bundle) ? Zoq::Asset()->GetLocationLevelData(bundle, "LocationLevelData") : nullptr;
}
