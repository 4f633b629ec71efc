// The registry of loaded bundles (Zoq::Asset), with typed lookups of what is inside them.
#pragma once

#include <filesystem>
#include <map>

#include "engine/core/task.h"

class AudioClip;
class Bundle;
class LocationLevelData;
class Material;
class Mesh;
class SceneObject;
class Sprite;
class SpriteAtlas;
class TextAsset;

class AssetBundleManager {
 public:
  // False when the name is taken or the file is missing or unreadable.
  bool LoadBundle(const std::string& bundleName, const std::filesystem::path& file);
  Task<> LoadBundleAsync(std::string bundleName, std::filesystem::path file);
  // The name must be free.
  void AddAssetBundle(const std::string& bundleName, Ref<Bundle> bundle);
  bool IsAssetLoaded(std::string_view bundleName) const;
  // False when the name was not registered.
  bool UnloadBundle(std::string_view bundleName, bool unloadLoadedObjects);
  std::optional<std::vector<std::string>> GetAssetNamesInBundle(std::string_view bundleName) const;
  // Whether all of them are in the download folder.
  bool AssetBundleExists(const std::vector<std::string>& bundleNames) const;

  // Null when the bundle is not registered or has no such asset.
  Ref<SceneObject> GetPrefab(std::string_view bundleName, std::string_view assetName) const;
  Ref<AudioClip> GetAudioClip(std::string_view bundleName, std::string_view assetName) const;
  Ref<Sprite> GetSprite(std::string_view bundleName, std::string_view assetName) const;
  // The sprites of the atlas of that name, or else the one sprite.
  std::vector<Ref<Sprite>> GetSprites(std::string_view bundleName, std::string_view assetName) const;
  Ref<SpriteAtlas> GetSpriteAtlas(std::string_view bundleName, std::string_view assetName) const;
  Ref<TextAsset> GetText(std::string_view bundleName, std::string_view assetName) const;
  Ref<Material> GetMaterial(std::string_view bundleName, std::string_view assetName) const;
  Ref<Mesh> GetMesh(std::string_view bundleName, std::string_view assetName) const;
  // An atlas of icons for use inside texts.
  Ref<SpriteAtlas> GetTMPSpriteAsset(std::string_view bundleName, std::string_view assetName) const;
  Ref<LocationLevelData> GetLocationLevelData(std::string_view bundleName, std::string_view assetName) const;

  // These answer on a later frame. The bundle must be registered.
  Task<Ref<AudioClip>> GetAudioClipAsync(std::string bundleName, std::string assetName) const;
  Task<std::vector<Ref<Sprite>>> GetSpritesAsync(std::string bundleName, std::string assetName) const;
  Task<Ref<SpriteAtlas>> GetSpritesAtlasAsync(std::string bundleName, std::string assetName) const;

 private:
  Ref<Bundle> Find(std::string_view bundleName) const;
  template <class T>
  Ref<T> Load(std::string_view bundleName, std::string_view assetName) const;
  Task<> StartRequest(const std::string& bundleName) const;

  std::map<std::string, Ref<Bundle>, std::less<>> bundleList;
};
