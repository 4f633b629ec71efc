#include "assets/asset_bundle_manager.h"

#include "engine/core/not_built.h"

bool AssetBundleManager::LoadBundle(const std::string& bundleName, const std::filesystem::path& file) {
  NOT_BUILT();
  return {};
}

Task<> AssetBundleManager::LoadBundleAsync(std::string bundleName, std::filesystem::path file) {
  NOT_BUILT();
  return {};
}

void AssetBundleManager::AddAssetBundle(const std::string& bundleName, Ref<Bundle> bundle) { NOT_BUILT(); }

bool AssetBundleManager::IsAssetLoaded(std::string_view bundleName) const {
  NOT_BUILT();
  return {};
}

bool AssetBundleManager::UnloadBundle(std::string_view bundleName, bool unloadLoadedObjects) {
  NOT_BUILT();
  return {};
}

auto AssetBundleManager::GetAssetNamesInBundle(std::string_view bundleName) const
    -> std::optional<std::vector<std::string>> {
  NOT_BUILT();
  return {};
}

bool AssetBundleManager::AssetBundleExists(const std::vector<std::string>& bundleNames) const {
  NOT_BUILT();
  return {};
}

auto AssetBundleManager::GetPrefab(std::string_view bundleName, std::string_view assetName) const -> Ref<SceneObject> {
  NOT_BUILT();
  return {};
}

auto AssetBundleManager::GetAudioClip(std::string_view bundleName, std::string_view assetName) const -> Ref<AudioClip> {
  NOT_BUILT();
  return {};
}

auto AssetBundleManager::GetSprite(std::string_view bundleName, std::string_view assetName) const -> Ref<Sprite> {
  NOT_BUILT();
  return {};
}

auto AssetBundleManager::GetSprites(std::string_view bundleName, std::string_view assetName) const
    -> std::vector<Ref<Sprite>> {
  NOT_BUILT();
  return {};
}

auto AssetBundleManager::GetSpriteAtlas(std::string_view bundleName, std::string_view assetName) const
    -> Ref<SpriteAtlas> {
  NOT_BUILT();
  return {};
}

auto AssetBundleManager::GetText(std::string_view bundleName, std::string_view assetName) const -> Ref<TextAsset> {
  NOT_BUILT();
  return {};
}

auto AssetBundleManager::GetMaterial(std::string_view bundleName, std::string_view assetName) const -> Ref<Material> {
  NOT_BUILT();
  return {};
}

auto AssetBundleManager::GetMesh(std::string_view bundleName, std::string_view assetName) const -> Ref<Mesh> {
  NOT_BUILT();
  return {};
}

auto AssetBundleManager::GetTMPSpriteAsset(std::string_view bundleName, std::string_view assetName) const
    -> Ref<SpriteAtlas> {
  NOT_BUILT();
  return {};
}

auto AssetBundleManager::GetLocationLevelData(std::string_view bundleName, std::string_view assetName) const
    -> Ref<LocationLevelData> {
  NOT_BUILT();
  return {};
}

auto AssetBundleManager::GetAudioClipAsync(std::string bundleName, std::string assetName) const
    -> Task<Ref<AudioClip>> {
  NOT_BUILT();
  return {};
}

auto AssetBundleManager::GetSpritesAsync(std::string bundleName, std::string assetName) const
    -> Task<std::vector<Ref<Sprite>>> {
  NOT_BUILT();
  return {};
}

auto AssetBundleManager::GetSpritesAtlasAsync(std::string bundleName, std::string assetName) const
    -> Task<Ref<SpriteAtlas>> {
  NOT_BUILT();
  return {};
}

auto AssetBundleManager::Find(std::string_view bundleName) const -> Ref<Bundle> {
  NOT_BUILT();
  return {};
}

Task<> AssetBundleManager::StartRequest(const std::string& bundleName) const {
  NOT_BUILT();
  return {};
}
