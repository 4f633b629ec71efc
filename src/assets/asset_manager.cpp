/*
 * Loads the bundles, atlases and sounds the game draws on, and keeps pictures and sounds in maps
 * by name. Init and ReInit run the base load as a task held in startUp; names under way sit in
 * waitLoadList, which WaitForLoads watches until it is empty. Loaded atlases pass through AddAtlas
 * into a global or a location map of sprites. When a downloaded bundle turns out damaged, the
 * listener notes it and a frame later ReadAgainForDamage either takes its content anew or leaves
 * the damaged pieces out.
 */
#include "assets/asset_manager.h"

#include "app/g.h"
#include "app/main.h"
#include "app/scenes/scene_loader.h"
#include "assets/asset_bundle_manager.h"
#include "assets/asset_util.h"
#include "assets/bundle_download_manager.h"
#include "assets/bundle_names.h"
#include "assets/download_manager.h"
#include "engine/audio/audio_clip.h"
#include "engine/content/bundle.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/graphics/sprite.h"
#include "events/mini_game/mini_game_manager.h"
#include "framework/audio/audio_type.h"
#include "framework/zoq.h"

using namespace BundleNames;

namespace {

// Both the base load and the reload walk this list: what is named here is requested from the
// interface bundle and forgotten again on a reload.
constexpr std::array kInterfaceAtlases = {"teams",
                                          "dialog_characters",
                                          "common",
                                          "icon",
                                          "currencies",
                                          "shop_currencies",
                                          "station_icons_builtin",
                                          "saga_map_cards",
                                          "saga_map_icons",
                                          "mood_emoji",
                                          "chapter_chest",
                                          "stats_icons",
                                          "special_event",
                                          "spa_location_icons_builtin",
                                          "gameplayui",
                                          "energy",
                                          "lottery_wheel",
                                          "pre_level",
                                          "manager_builtin",
                                          "calendar",
                                          "map_chest",
                                          "sagamap_levelentry",
                                          "lobbyui_upper_hud",
                                          "cash_frenzy_general",
                                          "win_streak_general",
                                          "piggy",
                                          "shop",
                                          "rays"};

// Many pictures of one download may be drawn in the frame that finds them damaged: the download is looked into once,
// after that frame.
std::set<std::string> damagedToLookInto;
const ResetHook kResetDamaged = ResetHook::For(damagedToLookInto);

Task<> LookIntoDamageAfterThisFrame() {
  co_await NextFrame();
  // The set is emptied before the loop, so damage reported while a bundle is read again goes into
  // a fresh set and starts a task of its own.
  for (const std::string& bundleName : std::exchange(damagedToLookInto, {})) {
    // The asset manager may be gone by the time the frame has passed.
    if (G::asset) G::asset->ReadAgainForDamage(bundleName);
  }
}

void OnEntryDamaged(const std::filesystem::path& file, std::string_view) {
  if (file.parent_path() != AssetUtil::GetRootBundlePath()) return;  // only a download can be fetched again
  // An empty set means that no task is waiting, so this test has to come before the insert. Three
  // damaged pictures from one bundle and one from another give one task and two names.
  if (damagedToLookInto.empty()) Detach(LookIntoDamageAfterThisFrame());
  damagedToLookInto.insert(file.filename().string());
}

}  // namespace

// The listener is set before loading starts, so damage found during the first load is heard too.
// The task is kept in startUp because a later ReInit has to wait for it.
Task<> AssetManager::Init(bool firstTimePlaying) {
  Bundle::ListenForDamage(OnEntryDamaged);
  return startUp = LoadBaseContent(firstTimePlaying);
}

// In three batches, so that the loading screen keeps moving.
Task<> AssetManager::LoadBaseContent(bool firstTimePlaying) {
  // On a first start the load holds until crcRead is set; a reload passes false and skips this.
  if (firstTimePlaying) co_await Until([] { return AssetUtil::crcRead; });
  Zoq::BeginTiming("Asset Manager Init");

  for (const char* bundle : {kAudio, kInterface, kLocationGeneral, kCustomerStatus}) LoadBundleAsync(bundle);
  // Waits for the whole list, so any other load under way holds this up as well.
  co_await WaitForLoads();

  // A bundle that was not found or did not open is not registered, and the async requests would
  // then fail one by one; the check skips them together.
  if (Zoq::Asset()->IsAssetLoaded(kAudio)) {
    for (int32_t sound = 0; sound < ToInt(AudioType::AudioType_Count); ++sound)
      LoadAudioAsync(kAudio, AudioType{sound});
  }
  // Goes in ahead of the atlases, whose pictures arrive on a later frame. A global atlas picture
  // with the same id therefore replaces the built-in one.
  OnLoadSpriteCompleted(G::main->inBuildSprites, true);
  if (Zoq::Asset()->IsAssetLoaded(kInterface)) {
    for (const char* atlas : kInterfaceAtlases) LoadSpritesAsync(true, kInterface, atlas);
  }
  co_await WaitForLoads();

  LoadBundleAsync(kTemplates);
  co_await WaitForLoads();

  // The callbacks are moved out first, so one that asks for another atlas can add to the member
  // map without upsetting the loop. A callback runs if its name is in playerRequested and its
  // atlas has arrived; the others are dropped.
  for (const auto& [name, callback] : std::exchange(pendingAtlasCallback, {})) {
    if (playerRequested.contains(name) && FindAtlas(name)) callback(FindAtlas(name));
  }
  initialized = true;
}

// The old task is handed to the new one, which awaits it. Two calls in a row therefore reload one
// after the other and not at the same time.
void AssetManager::ReInit() {
  shouldReinit = false;
  startUp = ReloadBaseContent(startUp);
}

Task<> AssetManager::ReloadBaseContent(Task<> previousLoad) {
  // A load still under way would otherwise register the old bundles again.
  co_await previousLoad;
  // Stays false until LoadBaseContent has finished again.
  initialized = false;
  for (const char* name : {"cash_frenzy", "win_streak", "customer_frenzy", "win_streak_buff"}) RemoveWaitLoadList(name);
  for (const char* bundle : {kAudio, kInterface, kTemplates, kLocationGeneral}) {
    RemoveWaitLoadList(bundle);
    UnloadBundle(bundle);
  }
  // These maps hold pictures and sounds of the bundles just unloaded, so they are emptied and not
  // just overwritten.
  globalAudioMap.clear();
  globalSpriteMap.clear();
  locationSpriteMap.clear();
  pendingAtlasCallback.clear();
  // The pictures of the bundles that stay, a running event's among them, are still wanted: only the base ones change.
  for (const char* atlas : kInterfaceAtlases) ForgetAtlas(atlas);
  // With the base atlases forgotten, what is left belongs to other bundles. Its pictures go back
  // into the map they came from, which locationAtlases tells.
  for (const auto& [name, atlas] : loadedAtlas) {
    if (atlas) OnLoadSpriteCompleted(atlas->Sprites(), !locationAtlases.contains(name));
  }
  co_await LoadBaseContent(false);
}

void AssetManager::Shutdown() { pendingAtlasCallback.clear(); }

// False covers more than failure: it is also the answer when the bundle is already loaded or on
// its way.
bool AssetManager::LoadBundle(const std::string& bundleName) {
  const auto file = AssetUtil::FindBundle(bundleName);
  if (file.empty() || Zoq::Asset()->IsAssetLoaded(bundleName) || waitLoadList.contains(bundleName)) return false;
  if (Zoq::Asset()->LoadBundle(bundleName, file)) return true;
  // When the file does not open, it is set aside and the load starts over with whatever FindBundle
  // returns next. The recursion ends once nothing can be set aside.
  return AssetUtil::SetAsideDamagedBundle(bundleName) && LoadBundle(bundleName);
}

// True means that a file exists and the bundle is loaded, under way or now requested, not that it
// will open. Look at IsAssetLoaded after the wait for that.
bool AssetManager::LoadBundleAsync(const std::string& bundleName) {
  if (AssetUtil::FindBundle(bundleName).empty()) return false;
  if (!Zoq::Asset()->IsAssetLoaded(bundleName) && !waitLoadList.contains(bundleName)) Detach(OpenBundle(bundleName));
  return true;
}

Task<> AssetManager::OpenBundle(std::string bundleName) {
  // Listed before the first wait, so a second request for the same bundle starts no other load and
  // WaitForLoads sees this one.
  AddWaitLoadList(bundleName);
  // The load reports no result, so success is read from the registry. A failed opening is tried
  // again for as long as a damaged file could be set aside.
  do {
    co_await Zoq::Asset()->LoadBundleAsync(bundleName, AssetUtil::FindBundle(bundleName));
  } while (!Zoq::Asset()->IsAssetLoaded(bundleName) && AssetUtil::SetAsideDamagedBundle(bundleName));
  RemoveWaitLoadList(bundleName);
}

void AssetManager::UnloadBundle(const std::string& bundleName) { Zoq::Asset()->UnloadBundle(bundleName, true); }

Task<> AssetManager::WaitForLoads() const {
  return Until([this] { return waitLoadList.empty(); });
}

// The name leaves the list even when the load fails, or every later wait would hang.
template <class T>
Task<> AssetManager::Track(std::string name, Task<T> request, std::function<void(T)> onLoaded) {
  AddWaitLoadList(name);
  // The callback runs inside the try as well, so an exception from it is logged like one from the
  // request.
  try {
    onLoaded(co_await request);
  } catch (const std::exception& error) {
    Log::Error("Cannot load {}: {}", name, error.what());
  }
  RemoveWaitLoadList(name);
}

// An atlas that a download lacks, or that does not read, may be damage to the download: read again, it is taken from
// the sound file in its place or from the copy that ships with the game, and else it comes with the download fetched
// again.
void AssetManager::LoadSprites(bool global, const std::string& bundleName, const std::string& atlasName) {
  TakeWhatWasFetchedAgain(bundleName);
  // Noted before the outcome is known: TakeAgainWhatCameFrom repeats the request from this entry,
  // even for an atlas that was missing.
  askedAtlases[atlasName] = {bundleName, global};
  Ref<SpriteAtlas> atlas = Zoq::Asset()->GetSpriteAtlas(bundleName, atlasName);
  if (!atlas && ReadAgainFor(bundleName)) atlas = Zoq::Asset()->GetSpriteAtlas(bundleName, atlasName);
  AddAtlas(global, atlasName, atlas);
}

void AssetManager::LoadSpritesAsync(bool global, const std::string& bundleName, const std::string& atlasName) {
  TakeWhatWasFetchedAgain(bundleName);
  playerRequested.insert(atlasName);
  askedAtlases[atlasName] = {bundleName, global};
  // The names are captured by value because the callback runs on a later frame. A null atlas gets
  // one direct second lookup if the bundle could be read again; AddAtlas ignores it if it is still
  // null.
  Detach(Track<Ref<SpriteAtlas>>(atlasName, Zoq::Asset()->GetSpritesAtlasAsync(bundleName, atlasName),
                                 [=, this](Ref<SpriteAtlas> atlas) {
                                   if (!atlas && ReadAgainFor(bundleName)) {
                                     atlas = Zoq::Asset()->GetSpriteAtlas(bundleName, atlasName);
                                   }
                                   AddAtlas(global, atlasName, atlas);
                                 }));
}

void AssetManager::LoadTLSSpritesAsync(const std::string& bundleId, const std::string& atlasName) {
  LoadSpritesAsync(false, TLS(bundleId), atlasName);
}

// The name of the enum value doubles as the name of the asset. A sound missing from the bundle is
// stored as null.
void AssetManager::LoadAudioAsync(const std::string& bundleName, AudioType type) {
  const std::string name = EnumName(type);
  Detach(Track<Ref<AudioClip>>(name, Zoq::Asset()->GetAudioClipAsync(bundleName, name),
                               [=, this](Ref<AudioClip> clip) { globalAudioMap[name] = clip; }));
}

void AssetManager::TakeAgainWhatCameFrom(const std::string& bundleName) {
  // Walks a copy, since LoadSprites writes to askedAtlases during the loop.
  for (const auto& [atlasName, asked] : std::map(askedAtlases)) {
    if (asked.bundle != bundleName) continue;
    // Holding the old atlas keeps its sprites at hand after LoadSprites has replaced the entry.
    const Ref<SpriteAtlas> before = FindAtlas(atlasName);
    LoadSprites(asked.global, bundleName, atlasName);
    if (before) DrawAgainWhatDrewAsNothing(*before, FindAtlas(atlasName));
  }
  // An empty map means that no sound has been stored yet, so there is nothing to replace.
  if (bundleName != kAudio || globalAudioMap.empty()) return;
  for (int32_t sound = 0; sound < ToInt(AudioType::AudioType_Count); ++sound) {
    const std::string name = EnumName(AudioType{sound});
    globalAudioMap[name] = Zoq::Asset()->GetAudioClip(bundleName, name);
    awaitingFetch.erase(name);
  }
}

// A picture found damaged as it was first drawn is held by whatever drew it, the lobby or a station on screen, which
// takes its pictures once, as it is built: it draws the one taken in its place from now on, where it stayed blank until
// it was built again.
void AssetManager::DrawAgainWhatDrewAsNothing(const SpriteAtlas& before, const Ref<SpriteAtlas>& now) {
  // The same atlas comes back when the new lookup gave nothing and AddAtlas kept the old one;
  // there is then nothing to switch to.
  if (!now || now.Get() == &before) return;
  for (const Ref<Sprite>& sprite : before.Sprites()) {
    if (!sprite || !sprite->FoundDamaged()) continue;
    if (const Ref<Sprite> taken = now->GetSprite(sprite->name)) sprite->DrawAs(*taken);
  }
}

// A successful second reading replaces the content at once. Failing that, the damaged pieces are
// taken out if the bundle is waiting to be fetched.
void AssetManager::ReadAgainForDamage(const std::string& bundleName) {
  if (ReadAgainFor(bundleName)) return TakeAgainWhatCameFrom(bundleName);
  if (AwaitsItsFetch(bundleName)) LeaveOutWhatIsDamaged(bundleName);
}

// Each picture and sound taken from it is read now, to tell the damaged ones: a second reading of what setting it aside
// read whole, once a run, and only of a download that turned out damaged.
void AssetManager::LeaveOutWhatIsDamaged(const std::string& bundleName) {
  for (const auto& [atlasName, asked] : askedAtlases) {
    const Ref<SpriteAtlas> atlas = asked.bundle == bundleName ? FindAtlas(atlasName) : nullptr;
    if (!atlas) continue;
    auto& spriteMap = asked.global ? globalSpriteMap : locationSpriteMap;
    for (const Ref<Sprite>& sprite : atlas->Sprites()) {
      const std::string id = Replace(sprite->name, "(Clone)", "");
      const auto entry = spriteMap.find(id);
      // The entry must still be this very sprite: another atlas may have put its own picture under
      // the id, and that one stays. Damaged() comes last because it reads the picture.
      if (entry == spriteMap.end() || entry->second != sprite || !sprite->Damaged()) continue;
      spriteMap.erase(entry);
      // Marks the id as missing for now; OnLoadSpriteCompleted takes the mark away when a picture
      // of that id arrives.
      awaitingFetch.insert(id);
    }
  }
  if (bundleName != kAudio) return;
  // Sounds stored as null stay in the map and are not marked.
  std::erase_if(globalAudioMap, [this](const auto& entry) {
    if (!entry.second || !entry.second->Damaged()) return false;
    awaitingFetch.insert(entry.first);
    return true;
  });
}

// A null atlas changes nothing, so an earlier one of that name stays in use.
void AssetManager::AddAtlas(bool global, const std::string& atlasName, const Ref<SpriteAtlas>& atlas) {
  if (!atlas) return;
  loadedAtlas[atlasName] = atlas;
  // The latest load decides whether an atlas counts as global, and ReloadBaseContent relies on
  // this when it refills the maps.
  if (global) {
    locationAtlases.erase(atlasName);
  } else {
    locationAtlases.insert(atlasName);
  }
  OnLoadSpriteCompleted(atlas->Sprites(), global);
}

// Leaves the pictures in the sprite maps; the reload empties those itself beforehand.
void AssetManager::ForgetAtlas(const std::string& atlasName) {
  loadedAtlas.erase(atlasName);
  askedAtlases.erase(atlasName);
}

Ref<SpriteAtlas> AssetManager::FindAtlas(const std::string& atlasName) const {
  const auto entry = loadedAtlas.find(atlasName);
  return entry == loadedAtlas.end() ? nullptr : entry->second;
}

void AssetManager::OnLoadSpriteCompleted(const std::vector<Ref<Sprite>>& sprites, bool global) {
  auto& spriteMap = global ? globalSpriteMap : locationSpriteMap;
  for (const auto& sprite : sprites) {
    if (!sprite) continue;
    // Pictures are keyed without the suffix: "coin(Clone)" is found as "coin". A later picture
    // with the same id replaces the earlier one.
    const std::string id = Replace(sprite->name, "(Clone)", "");
    spriteMap[id] = sprite;
    if (!awaitingFetch.empty()) awaitingFetch.erase(id);
  }
}

// For a loaded atlas the callback runs before this returns; otherwise it waits for the end of the
// base load. One callback is kept per name, so a later request replaces the earlier.
void AssetManager::AtlasRequested(const std::string& atlasName, AtlasCallback callback) {
  if (const auto atlas = FindAtlas(atlasName)) {
    callback(atlas);
  } else {
    pendingAtlasCallback[atlasName] = std::move(callback);
  }
}

bool AssetManager::IsDownloadingAssets() const {
  const DownloadManager& download = *Zoq::Download();
  for (const auto& header :
       {download.headerData, download.headerDataForLO, download.headerDataForTLS, download.headerDataForHomeDecor}) {
    if (G::bundleDownloadManager->IsDownloading(header)) return true;
  }
  return G::miniGameManager->IsDownloading();
}

// Adds the start-up download and the bundle downloads by bytes, not by averaging their shares: 30
// of 100 and 20 of 300 give 50 / 400 = 0.125. With nothing to download the result is 1, which also
// avoids dividing by zero.
float AssetManager::GetDownloadProgress() const {
  const BundleDownloadProgress startUpDownload = G::sceneLoader->DownloadProgress();
  const int64_t done = startUpDownload.downloaded + G::bundleDownloadManager->GetTotalDownloaded();
  const int64_t total = startUpDownload.totalSizeToDownload + G::bundleDownloadManager->GetTotalSizeToDownload();
  return total > 0 ? static_cast<float>(done) / static_cast<float>(total) : 1;
}
