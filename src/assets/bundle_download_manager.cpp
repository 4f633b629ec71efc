#include "assets/bundle_download_manager.h"

#include "engine/core/not_built.h"

float BundleDownloadProgress::Report(const DownloadHandlesPtr& handle, int64_t received) {
  NOT_BUILT();
  return {};
}

void BundleDownloadManager::Init() { NOT_BUILT(); }

void BundleDownloadManager::RefreshConfig() { NOT_BUILT(); }

void BundleDownloadManager::TryDownloadLocationBundles() { NOT_BUILT(); }

Task<> BundleDownloadManager::DownloadLocationBundles(Header headerData, int32_t currentLevel, bool forceDownload) {
  NOT_BUILT();
  return {};
}

Task<bool> BundleDownloadManager::DownloadBundles(Header headerData, std::string source, bool forceDownload) {
  NOT_BUILT();
  return {};
}

auto BundleDownloadManager::GetBundleDownloadProgress(const Header& headerData) const
    -> std::shared_ptr<const BundleDownloadProgress> {
  NOT_BUILT();
  return {};
}

bool BundleDownloadManager::IsDownloading(const Header& headerData) const {
  NOT_BUILT();
  return {};
}

int64_t BundleDownloadManager::GetTotalSizeToDownload() const {
  NOT_BUILT();
  return {};
}

int64_t BundleDownloadManager::GetTotalDownloaded() const {
  NOT_BUILT();
  return {};
}

bool BundleDownloadManager::BundleIsDownloaded(std::string_view bundleName) const {
  NOT_BUILT();
  return {};
}

bool BundleDownloadManager::BundleLocationIsDownloaded(int32_t location) const {
  NOT_BUILT();
  return {};
}

int32_t BundleDownloadManager::GetLevelTrigger(std::string_view assetName) const {
  NOT_BUILT();
  return {};
}

void BundleDownloadManager::CheckSimilarExistingBundles() { NOT_BUILT(); }

void BundleDownloadManager::MoveSimilarExistingBundleAssets(const std::filesystem::path& lastBundleFolder,
                                                            const HeaderData& headerData) {
  NOT_BUILT();
}

auto BundleDownloadManager::PlanBatch(const Header& headerData, int32_t currentLevel) -> Batch {
  NOT_BUILT();
  return {};
}

Task<bool> BundleDownloadManager::FetchBatch(Batch batch, TaskList* activeDownloads,
                                             DownloadProgressCallback onProgress) {
  NOT_BUILT();
  return {};
}

void BundleDownloadManager::OfferRetry(const HeaderData& headerData, const std::string& caller,
                                       std::function<void()> retry) const {
  NOT_BUILT();
}

void BundleDownloadManager::EnqueueDownload(DownloadQueue& downloadQueue, DownloadHandlesPtr handle,
                                            DownloadProgressCallback onProgressDownload) {
  NOT_BUILT();
}

Task<> BundleDownloadManager::ProcessDownloads(DownloadQueue downloadQueue, TaskList* activeDownloads) {
  NOT_BUILT();
  return {};
}
