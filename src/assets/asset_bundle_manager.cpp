/*
 * Keeps opened bundles in a map by name and serves typed assets out of them. A bundle enters
 * through one of the load methods or AddAssetBundle and stays until UnloadBundle takes it out. The
 * typed getters go through Load and Find, so a missing bundle gives null there. The async getters
 * first pass StartRequest, which insists on a registered bundle and waits for a frame, and then
 * run the same direct lookup.
 */
#include "assets/asset_bundle_manager.h"

#include "assets/asset_util.h"
#include "engine/audio/audio_clip.h"
#include "engine/content/bundle.h"
#include "engine/graphics/material.h"
#include "engine/graphics/mesh.h"
#include "engine/graphics/sprite.h"
#include "simulation/level/location_sequence_data.h"

// The name is checked before the file is opened, so a taken name costs no reading and cannot make
// AddAssetBundle throw.
bool AssetBundleManager::LoadBundle(const std::string& bundleName, const std::filesystem::path& file) {
  if (IsAssetLoaded(bundleName)) return false;
  const auto bundle = Bundle::Open(file);
  if (!bundle) return false;
  AddAssetBundle(bundleName, bundle);
  return true;
}

// Reports nothing: a missing file, a taken name and a failed opening all end quietly. A caller
// that needs the outcome asks IsAssetLoaded afterwards. The parameters are values because they
// must outlive the wait.
Task<> AssetBundleManager::LoadBundleAsync(std::string bundleName, std::filesystem::path file) {
  if (!AssetUtil::FileExists(file) || IsAssetLoaded(bundleName)) co_return;
  const auto bundle = co_await Bundle::OpenAsync(file);
  // The name is checked a second time because another load may have registered it during the wait;
  // AddAssetBundle would then throw.
  if (bundle && !IsAssetLoaded(bundleName)) AddAssetBundle(bundleName, bundle);
}

void AssetBundleManager::AddAssetBundle(const std::string& bundleName, Ref<Bundle> bundle) {
  // emplace leaves an existing entry as it is and reports false, so a duplicate never replaces the
  // bundle in use.
  if (!bundleList.emplace(bundleName, std::move(bundle)).second) {
    throw std::logic_error(fmt::format("The bundle '{}' is already registered", bundleName));
  }
}

bool AssetBundleManager::IsAssetLoaded(std::string_view bundleName) const { return bundleList.contains(bundleName); }

bool AssetBundleManager::UnloadBundle(std::string_view bundleName, bool unloadLoadedObjects) {
  const auto entry = bundleList.find(bundleName);
  if (entry == bundleList.end()) return false;
  // The entry leaves the map before Unload runs, so a lookup made during the unloading no longer
  // finds it. The extracted node keeps the bundle alive until the call returns.
  bundleList.extract(entry).mapped()->Unload(unloadLoadedObjects);
  return true;
}

// An unregistered bundle gives nullopt, which differs from a registered one with an empty list of
// names.
std::optional<std::vector<std::string>> AssetBundleManager::GetAssetNamesInBundle(std::string_view bundleName) const {
  const auto bundle = Find(bundleName);
  return bundle ? std::optional(bundle->AssetNames()) : std::nullopt;
}

// Looks at files, not at the registered bundles. An empty list gives true.
bool AssetBundleManager::AssetBundleExists(const std::vector<std::string>& bundleNames) const {
  return std::ranges::all_of(bundleNames, AssetUtil::BundleExistPersistent);
}

Ref<Bundle> AssetBundleManager::Find(std::string_view bundleName) const {
  const auto entry = bundleList.find(bundleName);
  return entry == bundleList.end() ? nullptr : entry->second;
}

// The shared path of the typed getters: the template argument picks the kind of asset.
template <class T>
Ref<T> AssetBundleManager::Load(std::string_view bundleName, std::string_view assetName) const {
  const auto bundle = Find(bundleName);
  return bundle ? bundle->Load<T>(assetName) : nullptr;
}

Ref<SceneObject> AssetBundleManager::GetPrefab(std::string_view bundleName, std::string_view assetName) const {
  return Load<SceneObject>(bundleName, assetName);
}

Ref<AudioClip> AssetBundleManager::GetAudioClip(std::string_view bundleName, std::string_view assetName) const {
  return Load<AudioClip>(bundleName, assetName);
}

Ref<Sprite> AssetBundleManager::GetSprite(std::string_view bundleName, std::string_view assetName) const {
  return Load<Sprite>(bundleName, assetName);
}

Ref<SpriteAtlas> AssetBundleManager::GetSpriteAtlas(std::string_view bundleName, std::string_view assetName) const {
  return Load<SpriteAtlas>(bundleName, assetName);
}

Ref<TextAsset> AssetBundleManager::GetText(std::string_view bundleName, std::string_view assetName) const {
  return Load<TextAsset>(bundleName, assetName);
}

Ref<Material> AssetBundleManager::GetMaterial(std::string_view bundleName, std::string_view assetName) const {
  return Load<Material>(bundleName, assetName);
}

Ref<Mesh> AssetBundleManager::GetMesh(std::string_view bundleName, std::string_view assetName) const {
  return Load<Mesh>(bundleName, assetName);
}

Ref<SpriteAtlas> AssetBundleManager::GetTMPSpriteAsset(std::string_view bundleName, std::string_view assetName) const {
  return Load<SpriteAtlas>(bundleName, assetName);
}

Ref<LocationLevelData> AssetBundleManager::GetLocationLevelData(std::string_view bundleName,
                                                                std::string_view assetName) const {
  return Load<LocationLevelData>(bundleName, assetName);
}

// Tries the name as an atlas first, so an atlas hides a single sprite of the same name. With
// neither, the list is empty.
std::vector<Ref<Sprite>> AssetBundleManager::GetSprites(std::string_view bundleName, std::string_view assetName) const {
  if (const auto atlas = GetSpriteAtlas(bundleName, assetName)) return atlas->Sprites();
  if (const auto sprite = GetSprite(bundleName, assetName)) return {sprite};
  return {};
}

// Not a coroutine itself: the check runs at the call, and the reference to the name is not needed
// during the wait. The async getters call it from their own bodies, so the exception surfaces
// where their task is awaited.
Task<> AssetBundleManager::StartRequest(const std::string& bundleName) const {
  if (!IsAssetLoaded(bundleName)) throw std::logic_error(fmt::format("The bundle '{}' is not loaded", bundleName));
  return NextFrame();
}

Task<Ref<AudioClip>> AssetBundleManager::GetAudioClipAsync(std::string bundleName, std::string assetName) const {
  co_await StartRequest(bundleName);
  // The bundle is looked up afresh after the wait, so one unloaded in the meantime gives null and
  // no exception.
  co_return GetAudioClip(bundleName, assetName);
}

Task<std::vector<Ref<Sprite>>> AssetBundleManager::GetSpritesAsync(std::string bundleName,
                                                                   std::string assetName) const {
  co_await StartRequest(bundleName);
  co_return GetSprites(bundleName, assetName);
}

Task<Ref<SpriteAtlas>> AssetBundleManager::GetSpritesAtlasAsync(std::string bundleName, std::string assetName) const {
  co_await StartRequest(bundleName);
  co_return GetSpriteAtlas(bundleName, assetName);
}
