/*
 * Plans, fetches and accounts for the bundles that the headers list. A run compares a header with
 * what the device holds, feeds the missing files to a limited number of concurrent downloads, and
 * may offer a retry on failure. The downloadProgress map ties this together: planning enters a
 * header there, and while its bytes fall short of its total, a second run keeps off it. Init
 * clears that map and loads the level triggers, so it belongs before the first run.
 */
#include "assets/bundle_download_manager.h"

#include "app/g.h"
#include "app/game_support.h"
#include "app/parameter.h"
#include "app/scenes/scene_loader.h"
#include "app/signals/f.h"
#include "assets/asset_manager.h"
#include "assets/asset_util.h"
#include "assets/bundle_names.h"
#include "assets/download_manager.h"
#include "data/config/game_config.h"
#include "data/save/user_data.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "events/dollar_dash/dollar_dash_manager.h"
#include "events/time_limited_spa/time_limited_spa_manager.h"
#include "events/win_streak/lo_win_streak_manager.h"
#include "framework/util/util.h"
#include "framework/zoq.h"
#include "meta/saga/saga_map_service.h"
#include "services/tracking/tracking_handler.h"
#include "ui/lobby/lobby_ui.h"

namespace fs = std::filesystem;

namespace {

constexpr int32_t kEveryLevel = std::numeric_limits<int32_t>::max();

// A listed CRC is not enough: once a damaged download is set aside, the list takes the shipped
// bundle's entry, which can carry the header's CRC with no downloaded file. Such a bundle is
// fetched all the same.
bool IsCurrent(const OnlineAsset& asset) {
  const CRCData* held = AssetUtil::currentBundleCRC.GetCRCData(asset.assetName);
  return held && held->crc == asset.assetCRC && AssetUtil::BundleExistPersistent(asset.assetName) &&
         AssetUtil::DownloadIsOf(asset);
}

// Gives the empty path when no other folder's name contains the version, or when the parent folder
// cannot be listed.
fs::path FindVersionFolder(const std::string& version) {
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(AssetUtil::GetVersionsPath(), error)) {
    const bool isOlder = entry.is_directory(error) && entry.path() != AssetUtil::GetRootBundlePath();
    if (isOlder && Contains(entry.path().filename().string(), version)) return entry;
  }
  return {};
}

}  // namespace

// The received count is the handle's running total, so only its growth is added: reports of 50 and
// then 80 add 50 and 30. A handle that starts over at 0 takes its 80 off again. Of 200 bytes, 80
// give 0.4; a total of 0 counts as complete.
float BundleDownloadProgress::Report(const DownloadHandlesPtr& handle, int64_t received) {
  downloaded += received - std::exchange(speedMap[handle], received);
  const float fraction =
      totalSizeToDownload > 0 ? static_cast<float>(downloaded) / static_cast<float>(totalSizeToDownload) : 1;
  downloadProgressStr = Util::Percent(fraction, false);
  return fraction;
}

void BundleDownloadManager::Init() {
  downloadProgress.clear();
  activeDownloadsLocationBundles.clear();
  activeDownloadsBundles.clear();
  RefreshConfig();
}

void BundleDownloadManager::RefreshConfig() {
  bundleGroups.clear();
  for (const auto& group : G::gameConfig->bundleDownloadConfig.bundleGroups) {
    // A trigger that the config names twice keeps its first place but takes the later names: (10,
    // a), (20, b), (10, c) becomes (10, c), (20, b).
    const auto earlier =
        std::ranges::find_if(bundleGroups, [&](const auto& known) { return known.first == group.levelTrigger; });
    if (earlier != bundleGroups.end()) {
      earlier->second = group.bundleNames;
    } else {
      bundleGroups.emplace_back(group.levelTrigger, group.bundleNames);
    }
  }
}

// The first group in config order that lists the asset decides, even if a later one has a lower
// trigger.
int32_t BundleDownloadManager::GetLevelTrigger(std::string_view assetName) const {
  for (const auto& [trigger, names] : bundleGroups) {
    if (trigger != DEFAULT_LEVEL_TRIGGER && std::ranges::find(names, assetName) != names.end()) return trigger;
  }
  return DEFAULT_LEVEL_TRIGGER;
}

void BundleDownloadManager::TryDownloadLocationBundles() {
  Detach(DownloadLocationBundles(Zoq::Download()->headerData, G::sagaMapService->GetMaxTotalUnlockedLevel()));
}

// The header's run fetches it; the location run of the main header, and that of its own kind for any other.
Task<> BundleDownloadManager::FetchWhatWasSetAside() {
  static constexpr std::pair<Header DownloadManager::*, const char*> kKinds[] = {
      {&DownloadManager::headerData, nullptr},
      {&DownloadManager::headerDataForTLS, TimeLimitedSpaManager::kDownloadGroup},
      {&DownloadManager::headerDataForLO, "LO"},
      {&DownloadManager::headerDataForHomeDecor, "META"},
      {&DownloadManager::headerDataForMiniGame, "DownloadBundles"},
  };
  for (const auto& [slot, source] : kKinds) {
    const Header header = (*Zoq::Download()).*slot;
    // Setting a bundle aside moves its file away, which also makes IsCurrent fail for it, so the
    // run started below can plan it. One that is back in its place needs no run.
    const auto setAside = [](const OnlineAsset& asset) {
      return AssetUtil::setAside.contains(asset.assetName) && !AssetUtil::BundleExistPersistent(asset.assetName);
    };
    if (!header || std::ranges::none_of(header->assets, setAside)) continue;
    // A run under way may have been planned without this bundle, and both download methods return
    // at once while their header is busy, so it must finish or fail first.
    co_await Until([this, header] { return !IsDownloading(header); });
    if (!source) {
      co_await DownloadLocationBundles(header, G::sagaMapService->GetMaxTotalUnlockedLevel());
    } else {
      co_await DownloadBundles(header, source);
    }
  }
}

Task<> BundleDownloadManager::DownloadLocationBundles(Header headerData, int32_t currentLevel, bool forceDownload) {
  if (IsDownloading(headerData) && !forceDownload) co_return;
  const Batch batch = PlanBatch(headerData, currentLevel);
  // A null header gives an empty batch and ends here, so headerData can be dereferenced further
  // down.
  if (batch.handles.empty() || !G::internetAvailable) co_return;

  const auto onProgress = [progress = batch.progress](const DownloadHandlesPtr& handle, int64_t received, int64_t) {
    G::sceneLoader->UpdateLoadingProgress(progress->Report(handle, received));
  };
  if (!co_await FetchBatch(batch, &activeDownloadsLocationBundles, onProgress)) {
    OfferRetry(*headerData, batch, "DownloadLocationBundles",
               [=, this] { Detach(DownloadLocationBundles(headerData, currentLevel, true)); });
    co_return;
  }

  G::asset->SpaIconConsistencyCheck();
  if (G::sceneLoader->StageType == StageType::Lobby) Detach(G::lobbyUI->CollectionBookHudSetupOnFinishDownloadBundle());
  AssetUtil::SaveCurrentBundleCRC();
}

// True can also mean that another run is still fetching this header, so it does not promise that
// the bundles are there. Offline, it tells whether everything listed is already current.
Task<bool> BundleDownloadManager::DownloadBundles(Header headerData, std::string source, bool forceDownload) {
  if (IsDownloading(headerData) && !forceDownload) co_return true;
  const Batch batch = PlanBatch(headerData, kEveryLevel);
  if (!headerData || headerData->assets.empty()) co_return true;
  if (!G::internetAvailable) co_return batch.handles.empty();
  if (batch.handles.empty()) {
    AssetUtil::SaveCurrentBundleCRC();
    co_return true;
  }

  // The batch is planned before this wait, so the header already counts as downloading and a
  // second call returns at once.
  co_await Until([] { return G::gameReady; });
  const auto onProgress = [progress = batch.progress](const DownloadHandlesPtr& handle, int64_t received, int64_t) {
    progress->Report(handle, received);
  };
  if (!co_await FetchBatch(batch, &activeDownloadsBundles, onProgress)) {
    Log::Warning("The {} bundles are incomplete", source);
    OfferRetry(*headerData, batch, "DownloadBundles", [=, this] { Detach(DownloadBundles(headerData, source, true)); });
    co_return false;
  }

  if (G::gameReady) {
    Detach(G::DollarDashManager->OnFinishDownloadBundle());
    Detach(G::loWinStreakManager->OnFinishDownloadBundle());
  }
  AssetUtil::SaveCurrentBundleCRC();
  co_return true;
}

// The new progress replaces any earlier entry for this header. An empty batch has 0 of 0 bytes and
// so does not count as downloading.
BundleDownloadManager::Batch BundleDownloadManager::PlanBatch(const Header& headerData, int32_t currentLevel) {
  Batch batch{headerData, std::make_shared<BundleDownloadProgress>()};
  downloadProgress[headerData] = batch.progress;
  if (!headerData || headerData->assets.empty()) return batch;

  // The files of every kind lie at the main header's address.
  const DownloadManager& download = *Zoq::Download();
  const std::string& url = (download.headerData ? download.headerData : headerData)->url;
  for (const OnlineAsset& asset : headerData->assets) {
    // A bundle of trigger 20 is left out at level 19 and planned at level 20.
    if (GetLevelTrigger(asset.assetName) > currentLevel || IsCurrent(asset)) continue;
    batch.progress->totalSizeToDownload += download.FillDownloadHandles(batch.handles, url, asset);
  }
  // Nothing will be fetched, so nobody must wait for it.
  if (!G::internetAvailable) downloadProgress.erase(headerData);
  return batch;
}

Task<bool> BundleDownloadManager::FetchBatch(Batch batch, TaskList* activeDownloads,
                                             DownloadProgressCallback onProgress) {
  G::gameSupport->trackingHandler->TrackStartDownloadBundle();
  DownloadQueue queue;
  for (const auto& handle : batch.handles) EnqueueDownload(queue, handle, onProgress);
  Detach(ProcessDownloads(std::move(queue), activeDownloads));
  // The end is read from the handles, not from the task above: ProcessDownloads finishes once the
  // last download has been started, while files may still be coming in.
  co_await Until([&batch] { return std::ranges::all_of(batch.handles, &DownloadHandles::HasEnded); });
  // This comes before the error test, so bundles that did arrive in a failed batch are put to use
  // too.
  TakeWhatCameInPlaceOfTheDamaged(batch);

  if (std::ranges::count(batch.handles, DownloadStatus::ERROR, &DownloadHandles::status) > 0) {
    // Without its entry the header no longer counts as downloading, so a later run can start.
    downloadProgress.erase(batch.header);
    co_return false;
  }
  // A header that misstates a size must not leave the run "downloading" for ever.
  batch.progress->downloaded = batch.progress->totalSizeToDownload;
  AssetUtil::SaveCurrentBundleCRC();
  G::gameSupport->trackingHandler->TrackFinishDownloadBundle();
  co_return true;
}

// A damaged download that the game still reads while it is fetched again gives way to the one fetched as soon as it
// has come, whichever run brought it, rather than at the next template asked of it: the damaged file is then removed.
void BundleDownloadManager::TakeWhatCameInPlaceOfTheDamaged(const Batch& batch) {
  for (const DownloadHandlesPtr& handle : batch.handles) {
    if (handle->status == DownloadStatus::FINISHED) {
      AssetManager::TakeWhatWasFetchedAgain(handle->savePath.filename().string());
    }
  }
}

// The dialog opens only while a scene is loading; at other times a failed run ends without one.
void BundleDownloadManager::OfferRetry(const HeaderData& headerData, const Batch& batch, const std::string& caller,
                                       std::function<void()> retry) const {
  if (G::sceneLoader->IsLoading) F::OpenNoInternet(WhyTheDownloadFailed(batch.handles), headerData.url, retry, caller);
}

void BundleDownloadManager::EnqueueDownload(DownloadQueue& downloadQueue, DownloadHandlesPtr handle,
                                            DownloadProgressCallback onProgressDownload) {
  downloadQueue.push_back({std::move(handle), std::move(onProgressDownload)});
}

// Runs of one kind share a task list, and with it the limit.
Task<> BundleDownloadManager::ProcessDownloads(DownloadQueue downloadQueue, TaskList* activeDownloads) {
  // Each pass drops ended tasks, starts at most one download if a slot is free, then waits a
  // frame, so five files take at least five frames. The task list must outlive this detached task.
  while (!downloadQueue.empty()) {
    std::erase_if(*activeDownloads, [](const Task<>& task) { return task.IsDone(); });
    if (activeDownloads->size() < MAX_CONCURRENT_DOWNLOADS) {
      const DownloadTask& next = downloadQueue.front();
      activeDownloads->push_back(Zoq::Download()->TryDownload(next.downloadHandle, next.onProgressDownload));
      downloadQueue.pop_front();
    }
    co_await NextFrame();
  }
}

std::shared_ptr<const BundleDownloadProgress> BundleDownloadManager::GetBundleDownloadProgress(
    const Header& headerData) const {
  const auto entry = downloadProgress.find(headerData);
  return entry == downloadProgress.end() ? nullptr : entry->second;
}

bool BundleDownloadManager::IsDownloading(const Header& headerData) const {
  const auto progress = GetBundleDownloadProgress(headerData);
  return progress && progress->downloaded < progress->totalSizeToDownload;
}

// Finished runs stay in the map and count here and in GetTotalDownloaded: with one run of 100
// bytes done and another at 60 of 300, the two give 400 and 160.
int64_t BundleDownloadManager::GetTotalSizeToDownload() const {
  int64_t total = 0;
  for (const auto& [header, progress] : downloadProgress) total += progress->totalSizeToDownload;
  return total;
}

int64_t BundleDownloadManager::GetTotalDownloaded() const {
  int64_t total = 0;
  for (const auto& [header, progress] : downloadProgress) total += progress->downloaded;
  return total;
}

// Tests only that a downloaded file exists or that the build list names the bundle, not its
// soundness or CRC.
bool BundleDownloadManager::BundleIsDownloaded(std::string_view bundleName) const {
  return !AssetUtil::FindBundle(bundleName).empty();
}

bool BundleDownloadManager::BundleLocationIsDownloaded(int32_t location) const {
  return BundleIsDownloaded(BundleNames::Map(G::sagaMapService->GetSpaLocationMapId(location))) &&
         BundleIsDownloaded(BundleNames::Location(location));
}

void BundleDownloadManager::CheckSimilarExistingBundles() {
  const std::string current = Parameter::GetFullAppVersion();
  // The new version is stored before any file is moved, so a second call finds both equal and
  // stops at the next line.
  const std::string previous = std::exchange(G::userData->assetBundleVersion, current);
  if (previous.empty() || previous == current) return;
  const fs::path folder = FindVersionFolder(previous);
  if (folder.empty()) return;

  const DownloadManager& download = *Zoq::Download();
  for (const Header& header : {download.headerData, download.headerDataForLO, download.headerDataForTLS,
                               download.headerDataForHomeDecor, download.headerDataForMiniGame}) {
    if (header) MoveSimilarExistingBundleAssets(folder, *header);
  }
}

// A bundle moves with its manifest, and a download is current only where its size is the header's and its manifest
// names the header's CRC (AssetUtil::DownloadIsOf): one that cannot be moved, that moves without its manifest, or that
// the last version held at another CRC of the same size, is fetched again, so no failure here matters.
void BundleDownloadManager::MoveSimilarExistingBundleAssets(const fs::path& lastBundleFolder,
                                                            const HeaderData& headerData) {
  std::error_code ignored;
  for (const OnlineAsset& asset : headerData.assets) {
    // For a missing file file_size returns the largest uintmax_t, which cmp_equal never equates
    // with a signed size, not even -1.
    const bool reusable = std::cmp_equal(fs::file_size(lastBundleFolder / asset.assetName, ignored), asset.assetSize) &&
                          AssetUtil::currentBundleCRC.GetCRCData(asset.assetName);
    if (!reusable || AssetUtil::BundleExistPersistent(asset.assetName)) continue;
    for (const std::string& file : {asset.assetName, asset.manifestName}) {
      fs::rename(lastBundleFolder / file, AssetUtil::GetBundlePath(file), ignored);
    }
  }
}
