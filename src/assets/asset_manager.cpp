#include "assets/asset_manager.h"

#include "engine/core/not_built.h"

Task<> AssetManager::Init(bool firstTimePlaying) {
  NOT_BUILT();
  return {};
}

void AssetManager::ReInit() { NOT_BUILT(); }

void AssetManager::Shutdown() { NOT_BUILT(); }

bool AssetManager::LoadBundle(const std::string& bundleName) {
  NOT_BUILT();
  return {};
}

bool AssetManager::LoadBundleAsync(const std::string& bundleName) {
  NOT_BUILT();
  return {};
}

void AssetManager::UnloadBundle(const std::string& bundleName) { NOT_BUILT(); }

Task<> AssetManager::WaitForLoads() const {
  NOT_BUILT();
  return {};
}

void AssetManager::LoadSprites(bool global, const std::string& bundleName, const std::string& atlasName) {
  NOT_BUILT();
}

void AssetManager::LoadSpritesAsync(bool global, const std::string& bundleName, const std::string& atlasName) {
  NOT_BUILT();
}

void AssetManager::LoadTLSSpritesAsync(const std::string& bundleId, const std::string& atlasName) { NOT_BUILT(); }

void AssetManager::LoadAudioAsync(const std::string& bundleName, AudioType type) { NOT_BUILT(); }

void AssetManager::OnLoadSpriteCompleted(const std::vector<Ref<Sprite>>& sprites, bool global) { NOT_BUILT(); }

void AssetManager::AtlasRequested(const std::string& atlasName, AtlasCallback callback) { NOT_BUILT(); }

bool AssetManager::IsDownloadingAssets() const {
  NOT_BUILT();
  return {};
}

float AssetManager::GetDownloadProgress() const {
  NOT_BUILT();
  return {};
}

Task<> AssetManager::LoadLocationBundleAsync(int32_t location) {
  NOT_BUILT();
  return {};
}

Task<> AssetManager::LoadSagaMapBundleAsync(int32_t mapId) {
  NOT_BUILT();
  return {};
}

void AssetManager::LoadHomeDecorRoomBundle(const HouseInfoData& houseInfoData) { NOT_BUILT(); }

void AssetManager::UnloadHomeDecorRoomBundle() { NOT_BUILT(); }

void AssetManager::LoadHomeDecorFurnitureIconBundles(const std::string& shopCategory) { NOT_BUILT(); }

void AssetManager::UnloadHomeDecorFurnitureIconBundles(const std::string& shopCategory) { NOT_BUILT(); }

auto AssetManager::GetBingoSetItemSprite(const std::string& bingoSet, const std::string& spriteName) -> Ref<Sprite> {
  NOT_BUILT();
  return {};
}

auto AssetManager::GetSpaLocationID(int32_t mapId) const -> std::vector<int32_t> {
  NOT_BUILT();
  return {};
}

Task<> AssetManager::LoadSpaIconBundle(int32_t location) {
  NOT_BUILT();
  return {};
}

void AssetManager::UnloadSpaIconBundle(int32_t location) { NOT_BUILT(); }

Task<> AssetManager::TryLoadSpaIcon(int32_t mapId) {
  NOT_BUILT();
  return {};
}

Task<> AssetManager::LoadSpaIconBundleOfMapId(int32_t mapId) {
  NOT_BUILT();
  return {};
}

void AssetManager::SpaIconConsistencyCheck() { NOT_BUILT(); }

Task<bool> AssetManager::TryLoadAssetHomeDecor() {
  NOT_BUILT();
  return {};
}

Task<bool> AssetManager::TryLoadAssetHomeDecorSaga() {
  NOT_BUILT();
  return {};
}

Task<bool> AssetManager::TryLoadAssetLiveOps(LiveOpsType liveOps) {
  NOT_BUILT();
  return {};
}

Task<bool> AssetManager::TryLoadAssetScheduledOffer(ScheduledOfferType type, std::string theme) {
  NOT_BUILT();
  return {};
}

Task<bool> AssetManager::TryLoadMiniGameAssets(int32_t stageIndex) {
  NOT_BUILT();
  return {};
}

Task<> AssetManager::TryLoadDownloadedUI() {
  NOT_BUILT();
  return {};
}

Task<bool> AssetManager::TryLoadTLSBundleAsync(std::string bundleId) {
  NOT_BUILT();
  return {};
}

void AssetManager::TryToUnloadTLSBundle(const std::string& bundleId) { NOT_BUILT(); }

bool AssetManager::IsLiveOpsBundleLoaded(LiveOpsType liveOps) const {
  NOT_BUILT();
  return {};
}

bool AssetManager::IsHomeDecorBundleLoaded() const {
  NOT_BUILT();
  return {};
}

bool AssetManager::IsCollectionBookBundleLoaded() const {
  NOT_BUILT();
  return {};
}

auto AssetManager::GetSprite(const std::string& id, bool disableLog) const -> Ref<Sprite> {
  NOT_BUILT();
  return {};
}

auto AssetManager::GetWorldSprite(const std::string& id) const -> Ref<Sprite> {
  NOT_BUILT();
  return {};
}

auto AssetManager::TryGetStationSprite(const std::string& id) const -> Ref<Sprite> {
  NOT_BUILT();
  return {};
}

auto AssetManager::TryGetSprite(const std::string& id) const -> Ref<Sprite> {
  NOT_BUILT();
  return {};
}

auto AssetManager::GetStationSprite(const std::string& stationName, int32_t index, bool isTLS) const -> Ref<Sprite> {
  NOT_BUILT();
  return {};
}

std::string AssetManager::GetCoinsSpriteId(int32_t mapIndex, int32_t coinType, bool isTLS) {
  NOT_BUILT();
  return {};
}

auto AssetManager::GetCoinsSprite(int32_t mapIndex, int32_t coinType, bool isTLS) const -> Ref<Sprite> {
  NOT_BUILT();
  return {};
}

auto AssetManager::GetCurrencySprite(CurrencyType type, int32_t sagaMapId, int32_t currencyId, int32_t currencyVersion,
                                     bool checkIsTLS) const -> Ref<Sprite> {
  NOT_BUILT();
  return {};
}

auto AssetManager::GetPremiumManagerSprite(int32_t managerNumber, bool isTLS) const -> Ref<Sprite> {
  NOT_BUILT();
  return {};
}

auto AssetManager::GetSpriteHomeDecorFurnitureIcon(const std::string& furnitureId, bool isSaga) const -> Ref<Sprite> {
  NOT_BUILT();
  return {};
}

auto AssetManager::GetSpriteHomeDecorFurnitureIcon(int32_t furnitureIndex, bool isSaga) const -> Ref<Sprite> {
  NOT_BUILT();
  return {};
}

auto AssetManager::GetSpriteHomeDecorShopCategoryIcon(const std::string& shopCategory) const -> Ref<Sprite> {
  NOT_BUILT();
  return {};
}

auto AssetManager::GetSpriteScheduledLiveEvent(const std::string& id, const std::string& theme) const -> Ref<Sprite> {
  NOT_BUILT();
  return {};
}

auto AssetManager::GetSpriteScheduledOffer(ScheduledOfferType type, const std::string& theme) const -> Ref<Sprite> {
  NOT_BUILT();
  return {};
}

std::string AssetManager::GetScheduledOfferAssetName(ScheduledOfferType type, const std::string& theme) {
  NOT_BUILT();
  return {};
}

auto AssetManager::GetAudio(AudioType type) const -> Ref<AudioClip> {
  NOT_BUILT();
  return {};
}

auto AssetManager::GetAudio(const std::string& key) const -> Ref<AudioClip> {
  NOT_BUILT();
  return {};
}

auto AssetManager::GetOriginalPrefab(const std::string& name, const std::string& bundleName) const -> Ref<SceneObject> {
  NOT_BUILT();
  return {};
}

auto AssetManager::GetOriginalPrefab(AssetPrefabType type, const std::string& name, const std::string& bundleName) const
    -> Ref<SceneObject> {
  NOT_BUILT();
  return {};
}

auto AssetManager::GetClonePrefab(const std::string& name, Ref<SceneObject> parent, const std::string& bundleName) const
    -> Ref<SceneObject> {
  NOT_BUILT();
  return {};
}

auto AssetManager::GetClonePrefab(AssetPrefabType type, const std::string& name, Ref<SceneObject> parent,
                                  const std::string& bundleName) const -> Ref<SceneObject> {
  NOT_BUILT();
  return {};
}

auto AssetManager::GetOriginalLocationPrefab(AssetPrefabType type, const std::string& name, bool isLocationGeneral,
                                             bool isEndlessLevel) const -> Ref<SceneObject> {
  NOT_BUILT();
  return {};
}

auto AssetManager::GetTLSLocationPrefab(AssetPrefabType type, const std::string& name,
                                        const std::string& bundleId) const -> Ref<SceneObject> {
  NOT_BUILT();
  return {};
}

auto AssetManager::GetCloneLocationPrefab(AssetPrefabType type, const std::string& name, Ref<SceneObject> parent,
                                          bool isLocationGeneral, bool isTimeLimitedSpa, bool isEndlessLevel) const
    -> Ref<SceneObject> {
  NOT_BUILT();
  return {};
}

auto AssetManager::GetCloneSagaMapPrefab(const std::string& name, Ref<SceneObject> parent, bool isTLS) const
    -> Ref<SagaMapLocationView> {
  NOT_BUILT();
  return {};
}

auto AssetManager::GetOriginalHomeDecorPrefab(AssetPrefabType type, const std::string& name, int32_t bundleIndex)
    -> Ref<SceneObject> {
  NOT_BUILT();
  return {};
}

auto AssetManager::GetCloneHomeDecorPrefab(AssetPrefabType type, const std::string& name, Ref<SceneObject> parent,
                                           int32_t bundleIndex) -> Ref<SceneObject> {
  NOT_BUILT();
  return {};
}

auto AssetManager::GetHomeDecorPaintMaterial(const std::string& materialName, int32_t bundleIndex) -> Ref<Material> {
  NOT_BUILT();
  return {};
}

auto AssetManager::GetCustomerStatusParticle(const std::string& name) const -> Ref<SceneObject> {
  NOT_BUILT();
  return {};
}

auto AssetManager::GetCustomerParticle(const std::string& name) const -> Ref<SceneObject> {
  NOT_BUILT();
  return {};
}

auto AssetManager::GetTLSLocationLevelData(const std::string& bundleId) const -> Ref<LocationLevelData> {
  NOT_BUILT();
  return {};
}
