// The game's one door to content (G::asset): loads bundles, and finds sprites, sounds and templates by name.
#pragma once

#include <map>
#include <set>
#include <unordered_map>

#include "engine/core/fields.h"
#include "engine/core/signal.h"
#include "engine/core/task.h"
#include "engine/scene/scene_object.h"

class AudioClip;
class LocationLevelData;
class Material;
class SagaMapLocationView;
class Sprite;
class SpriteAtlas;
struct HouseInfoData;
enum class AudioType : int32_t;
enum class CurrencyType : int32_t;
enum class LiveOpsType : int32_t;
enum class ScheduledOfferType : int32_t;

// What kind of template a caller wants. Only the home decoration lookups act on it.
ENUM(AssetPrefabType, SagaMap, Environment, Station, HandItem, Popup, PopupItem, Tutorial, Customer, HomeDecorRoom,
     HomeDecorFurniture, MiniGame, CustomerCompanion);

class AssetManager {
 public:
  using AtlasCallback = std::function<void(Ref<SpriteAtlas>)>;

  bool initialized = false;
  bool shouldReinit = false;           // A download has replaced a bundle that Init loaded.
  std::set<std::string> waitLoadList;  // The bundles, atlases and clips that are still loading.
  // A sprite, sound or template was not found and has no fallback, as in "sprite 'icon_gem'".
  Signal<const std::string&> assetMissing;

  // --- Start-up and loading: asset_manager.cpp
  Task<> Init(bool firstTimePlaying);
  void ReInit();
  void Shutdown();

  // False when the bundle is loaded or loading already, or cannot be had.
  bool LoadBundle(const std::string& bundleName);
  // False when the bundle is neither downloaded nor shipped.
  bool LoadBundleAsync(const std::string& bundleName);
  // Destroys what was taken from the bundle.
  void UnloadBundle(const std::string& bundleName);
  void AddWaitLoadList(const std::string& name) { waitLoadList.insert(name); }
  void RemoveWaitLoadList(const std::string& name) { waitLoadList.erase(name); }
  // Until the wait list is empty.
  Task<> WaitForLoads() const;

  // `global` chooses between the global sprites and the location sprites.
  void LoadSprites(bool global, const std::string& bundleName, const std::string& atlasName);
  void LoadSpritesAsync(bool global, const std::string& bundleName, const std::string& atlasName);
  void LoadTLSSpritesAsync(const std::string& bundleId, const std::string& atlasName);
  void LoadAudioAsync(const std::string& bundleName, AudioType type);
  void OnLoadSpriteCompleted(const std::vector<Ref<Sprite>>& sprites, bool global);
  // Answers at once when the atlas is loaded, else at the end of Init.
  void AtlasRequested(const std::string& atlasName, AtlasCallback callback);

  bool IsDownloadingAssets() const;
  // From 0 to 1; 1 when there is nothing to download.
  float GetDownloadProgress() const;

  // --- Feature bundles: asset_manager_features.cpp
  Task<> LoadLocationBundleAsync(int32_t location);
  Task<> LoadSagaMapBundleAsync(int32_t mapId);
  void LoadHomeDecorRoomBundle(const HouseInfoData& houseInfoData);
  void UnloadHomeDecorRoomBundle();
  void LoadHomeDecorFurnitureIconBundles(const std::string& shopCategory);
  void UnloadHomeDecorFurnitureIconBundles(const std::string& shopCategory);
  Ref<Sprite> GetBingoSetItemSprite(const std::string& bingoSet, const std::string& spriteName);

  std::vector<int32_t> GetSpaLocationID(int32_t mapId) const;
  Task<> LoadSpaIconBundle(int32_t location);
  void UnloadSpaIconBundle(int32_t location);
  // Swaps the icons of the previous map for this one's.
  Task<> TryLoadSpaIcon(int32_t mapId);
  Task<> LoadSpaIconBundleOfMapId(int32_t mapId);
  // Loads the current map's icons that a download has brought in the meantime.
  void SpaIconConsistencyCheck();

  Task<bool> TryLoadAssetHomeDecor();
  Task<bool> TryLoadAssetHomeDecorSaga();
  Task<bool> TryLoadAssetLiveOps(LiveOpsType liveOps);
  Task<bool> TryLoadAssetScheduledOffer(ScheduledOfferType type, std::string theme);
  Task<bool> TryLoadMiniGameAssets(int32_t stageIndex);
  Task<> TryLoadDownloadedUI();
  Task<bool> TryLoadTLSBundleAsync(std::string bundleId);
  void TryToUnloadTLSBundle(const std::string& bundleId);

  bool IsLiveOpsBundleLoaded(LiveOpsType liveOps) const;
  bool IsHomeDecorBundleLoaded() const;
  bool IsCollectionBookBundleLoaded() const;

  // --- Sprites and sounds: asset_manager_sprites.cpp. A miss gives null.
  Ref<Sprite> GetSprite(const std::string& id, bool disableLog = false) const;
  // A location sprite. "{0}" in the id stands for the location of the player's current level.
  Ref<Sprite> GetWorldSprite(const std::string& id) const;
  // The same, for a sprite that has nothing to fall back on: a miss is reported as one of GetSprite is.
  Ref<Sprite> RequireWorldSprite(const std::string& id) const;
  // These two prefer the running level's own variant, "<id>-<location>".
  Ref<Sprite> TryGetStationSprite(const std::string& id) const;
  Ref<Sprite> TryGetSprite(const std::string& id) const;
  Ref<Sprite> GetStationSprite(const std::string& stationName, int32_t index, bool isTLS = false) const;
  static std::string GetCoinsSpriteId(int32_t mapIndex, int32_t coinType, bool isTLS = false);
  Ref<Sprite> GetCoinsSprite(int32_t mapIndex, int32_t coinType, bool isTLS = false) const;
  Ref<Sprite> GetCurrencySprite(CurrencyType type, int32_t sagaMapId, int32_t currencyId, int32_t currencyVersion,
                                bool checkIsTLS = false) const;
  Ref<Sprite> GetPremiumManagerSprite(int32_t managerNumber, bool isTLS = false) const;
  Ref<Sprite> GetSpriteHomeDecorFurnitureIcon(const std::string& furnitureId, bool isSaga = false) const;
  Ref<Sprite> GetSpriteHomeDecorFurnitureIcon(int32_t furnitureIndex, bool isSaga = false) const;
  Ref<Sprite> GetSpriteHomeDecorShopCategoryIcon(const std::string& shopCategory) const;
  Ref<Sprite> GetSpriteScheduledLiveEvent(const std::string& id, const std::string& theme) const;
  Ref<Sprite> GetSpriteScheduledOffer(ScheduledOfferType type, const std::string& theme) const;
  // Whether the bundle of that sale's theme is in: a sale joined in the save may come back before it does.
  static bool IsScheduledOfferBundleLoaded(ScheduledOfferType type, const std::string& theme);
  static std::string GetScheduledOfferAssetName(ScheduledOfferType type, const std::string& theme);
  Ref<AudioClip> GetAudio(AudioType type) const;
  Ref<AudioClip> GetAudio(const std::string& key) const;

  // --- A download that lacks what the game asks of it: asset_manager_templates.cpp.
  // Read whole again (AssetUtil::SetAsideIfDamaged): true where the asking is worth making again, of the sound file
  // now in the download's place or of the shipped copy that stands in for a damaged one.
  static bool ReadAgainFor(const std::string& bundleName);
  // A damaged download kept in use while it is fetched again gives way to the one fetched, once that has come; true
  // then.
  static bool TakeWhatWasFetchedAgain(const std::string& bundleName);
  // Set aside and not fetched yet, with nothing else in its place: what it lacks is no fault of the content.
  static bool AwaitsItsFetch(const std::string& bundleName);
  // The atlases and sounds that came from the bundle, taken again from the file now loaded under its name, in place
  // of those of the one that it replaced.
  void TakeAgainWhatCameFrom(const std::string& bundleName);
  // A picture or a sound of a download found damaged as it was first drawn or played, whose download is then read
  // whole again as one that lacks a template is. Where nothing stands in for it while it is fetched again, the
  // pictures and sounds of it that are damaged are missing until then: a lookup gives null, as for any missing one,
  // and is not reported, the fault being none of the content's.
  void ReadAgainForDamage(const std::string& bundleName);

  // --- Templates: asset_manager_templates.cpp. A miss gives null, and a clone is named like its template.
  Ref<SceneObject> GetOriginalPrefab(const std::string& name, const std::string& bundleName) const;
  Ref<SceneObject> GetOriginalPrefab(AssetPrefabType type, const std::string& name,
                                     const std::string& bundleName) const;
  Ref<SceneObject> GetClonePrefab(const std::string& name, Ref<SceneObject> parent,
                                  const std::string& bundleName) const;
  Ref<SceneObject> GetClonePrefab(AssetPrefabType type, const std::string& name, Ref<SceneObject> parent,
                                  const std::string& bundleName) const;
  Ref<SceneObject> GetOriginalLocationPrefab(AssetPrefabType type, const std::string& name,
                                             bool isLocationGeneral = false, bool isEndlessLevel = false) const;
  Ref<SceneObject> GetTLSLocationPrefab(AssetPrefabType type, const std::string& name,
                                        const std::string& bundleId) const;
  Ref<SceneObject> GetCloneLocationPrefab(AssetPrefabType type, const std::string& name, Ref<SceneObject> parent,
                                          bool isLocationGeneral = false, bool isTimeLimitedSpa = false,
                                          bool isEndlessLevel = false) const;
  Ref<SagaMapLocationView> GetCloneSagaMapPrefab(const std::string& name, Ref<SceneObject> parent,
                                                 bool isTLS = false) const;
  Ref<SceneObject> GetOriginalHomeDecorPrefab(AssetPrefabType type, const std::string& name, int32_t bundleIndex);
  Ref<SceneObject> GetCloneHomeDecorPrefab(AssetPrefabType type, const std::string& name, Ref<SceneObject> parent,
                                           int32_t bundleIndex);
  Ref<Material> GetHomeDecorPaintMaterial(const std::string& materialName, int32_t bundleIndex);
  Ref<SceneObject> GetCustomerStatusParticle(const std::string& name) const;
  Ref<SceneObject> GetCustomerParticle(const std::string& name) const;
  Ref<LocationLevelData> GetTLSLocationLevelData(const std::string& bundleId) const;

  // A clone that lacks the component stays in the scene.
  template <class T>
  Ref<T> GetClonePrefab(const std::string& name, Ref<SceneObject> parent, const std::string& bundleName) const {
    const auto clone = GetClonePrefab(name, parent, bundleName);
    return clone ? clone->GetComponent<T>() : nullptr;
  }
  template <class T>
  Ref<T> GetClonePrefab(AssetPrefabType, const std::string& name, Ref<SceneObject> parent,
                        const std::string& bundleName) const {
    return GetClonePrefab<T>(name, parent, bundleName);
  }
  // In these two, a clone that lacks the component is destroyed.
  template <class T>
  Ref<T> GetCloneLocationPrefab(AssetPrefabType type, const std::string& name, Ref<SceneObject> parent,
                                bool isTimeLimitedSpa = false, bool isEndlessLevel = false) const {
    return ComponentOrDestroy<T>(GetCloneLocationPrefab(type, name, parent, false, isTimeLimitedSpa, isEndlessLevel));
  }
  template <class T>
  Ref<T> GetCloneHomeDecorPrefab(AssetPrefabType type, const std::string& name, Ref<SceneObject> parent,
                                 int32_t bundleIndex) {
    return ComponentOrDestroy<T>(GetCloneHomeDecorPrefab(type, name, parent, bundleIndex));
  }

 private:
  Task<> LoadBaseContent(bool firstTimePlaying);
  Task<> ReloadBaseContent(Task<> previousLoad);
  Task<> OpenBundle(std::string bundleName);
  // Keeps the name on the wait list for as long as the request runs.
  template <class T>
  Task<> Track(std::string name, Task<T> request, std::function<void(T)> onLoaded);
  void AddAtlas(bool global, const std::string& atlasName, const Ref<SpriteAtlas>& atlas);
  Ref<SpriteAtlas> FindAtlas(const std::string& atlasName) const;
  void ForgetAtlas(const std::string& atlasName);

  void SwitchSlot(std::string& slot, const std::string& bundleName);
  // These end with false when the bundle is missing or unreadable.
  Task<bool> EnsureBundle(std::string bundleName);
  Task<bool> LoadFeature(std::string bundleName, std::vector<std::string> atlasNames);
  Task<bool> LoadLiveFeature(std::string atlasName);
  // Returns the bundle's name.
  std::string LoadFurnitureBundle(int32_t bundleIndex);

  void ReportMissing(std::string_view kind, std::string_view name) const;
  void LeaveOutWhatIsDamaged(const std::string& bundleName);
  static void DrawAgainWhatDrewAsNothing(const SpriteAtlas& before, const Ref<SpriteAtlas>& now);
  template <class T>
  static Ref<T> ComponentOrDestroy(const Ref<SceneObject>& clone) {
    const Ref<T> component = clone ? clone->GetComponent<T>() : nullptr;
    if (!component) Destroy(clone);
    return component;
  }

  std::unordered_map<std::string, Ref<Sprite>> globalSpriteMap;
  std::unordered_map<std::string, Ref<Sprite>> locationSpriteMap;  // Spa icons and the event spa's sprites.
  std::unordered_map<std::string, Ref<AudioClip>> globalAudioMap;
  std::map<std::string, Ref<SpriteAtlas>> loadedAtlas;
  // The bundle that each atlas, loaded or not found, was asked of, and the map of sprites it was asked for.
  struct AskedAtlas {
    std::string bundle;
    bool global = true;
  };
  std::map<std::string, AskedAtlas> askedAtlases;
  std::set<std::string> locationAtlases;  // Those of loadedAtlas whose sprites are in locationSpriteMap.
  std::map<std::string, AtlasCallback> pendingAtlasCallback;
  std::set<std::string> playerRequested;  // Every atlas whose asynchronous load was ever started.
  mutable std::set<std::string> reportedMissing;
  std::set<std::string> awaitingFetch;  // The sprites and sounds left out until their download is fetched again.
  Task<> startUp;

  // One bundle of each of these kinds is loaded at a time.
  std::string currentSagaMapBundle;
  std::string currentLocationBundle;
  std::string currentBingoSet;
  std::string currentHomeDecorBundle;
  int32_t currentMapSpaIconLoaded = 0;
  std::vector<int32_t> currentLocationIconBundle;
  std::vector<std::string> loadedHomeDecorFurnitureBundle;
};
