#include "assets/download_manager.h"

#include "engine/core/not_built.h"

void DownloadManager::Init() { NOT_BUILT(); }

Task<> DownloadManager::DownloadHeaderData() {
  NOT_BUILT();
  return {};
}

auto DownloadManager::DownloadString(DownloadHandlesPtr handle) -> Task<DownloadStringResult> {
  NOT_BUILT();
  return {};
}

Task<> DownloadManager::DownloadFile(DownloadHandlesPtr handle, DownloadProgressCallback onProgress,
                                     CompletionCallback onComplete) {
  NOT_BUILT();
  return {};
}

Task<> DownloadManager::CreateDownloadTask(DownloadHandlesPtr handle, DownloadProgressCallback onProgressDownload) {
  NOT_BUILT();
  return {};
}

Task<> DownloadManager::TryDownload(DownloadHandlesPtr handle, DownloadProgressCallback onProgressDownload) {
  NOT_BUILT();
  return {};
}

int64_t DownloadManager::FillDownloadHandles(std::vector<DownloadHandlesPtr>& downloadHandles, const std::string& url,
                                             const OnlineAsset& onlineAsset) const {
  NOT_BUILT();
  return {};
}

auto DownloadManager::GetPendingDataToDownload(std::string_view bundleName) const -> const OnlineAsset* {
  NOT_BUILT();
  return {};
}

void DownloadManager::CancelAllDownloads() { NOT_BUILT(); }

Task<> DownloadManager::DownloadHeader(std::shared_ptr<HeaderData> DownloadManager::* slot, std::string fileName) {
  NOT_BUILT();
  return {};
}

auto DownloadManager::StartClient() -> std::shared_ptr<CustomWebClient> {
  NOT_BUILT();
  return {};
}

void DownloadManager::RecordCRC(const DownloadHandles& handle) { NOT_BUILT(); }
