// Talks to the content host (Zoq::Download): fetches the header files, and the bundle files that others ask for.
#pragma once

#include "assets/download_handles.h"
#include "assets/header_data.h"
#include "engine/core/task.h"

struct DownloadStringResult {
  std::string data;
  bool status = false;
};

class DownloadManager {
 public:
  using CompletionCallback = std::function<void(const DownloadHandlesPtr&)>;

  static constexpr int64_t MIN_DIFF_SAVE_CRC = 300;  // Milliseconds between two saves of the device's CRC list.

  // Null until fetched.
  std::shared_ptr<HeaderData> headerData;
  std::shared_ptr<HeaderData> headerDataForDB;
  std::shared_ptr<HeaderData> headerDataForCopy;
  std::shared_ptr<HeaderData> headerDataForHomeDecor;
  std::shared_ptr<HeaderData> headerDataForTLS;
  std::shared_ptr<HeaderData> headerDataForLO;
  std::shared_ptr<HeaderData> headerDataForMiniGame;
  std::vector<OnlineAsset> pendingAssetBundles;  // What start-up chose not to fetch yet.
  bool headerDataFinished = false;

  void Init();
  // A header that cannot be fetched or read keeps its earlier value.
  Task<> DownloadHeaderData();
  Task<DownloadStringResult> DownloadString(DownloadHandlesPtr handle);
  // Only a complete file reaches `savePath`. A failure sets the status, calls onComplete and throws DownloadError.
  Task<> DownloadFile(DownloadHandlesPtr handle, DownloadProgressCallback onProgress, CompletionCallback onComplete);
  // DownloadFile, which also records a finished bundle's CRC.
  Task<> CreateDownloadTask(DownloadHandlesPtr handle, DownloadProgressCallback onProgressDownload);
  // CreateDownloadTask for callers that read the handle's status: a failure is logged and not thrown.
  Task<> TryDownload(DownloadHandlesPtr handle, DownloadProgressCallback onProgressDownload);
  // Appends the handles of the bundle and of its manifest, and returns their size in bytes.
  int64_t FillDownloadHandles(std::vector<DownloadHandlesPtr>& downloadHandles, const std::string& url,
                              const OnlineAsset& onlineAsset) const;
  const OnlineAsset* GetPendingDataToDownload(std::string_view bundleName) const;
  void CancelAllDownloads();

 private:
  Task<> DownloadHeader(std::shared_ptr<HeaderData> DownloadManager::* slot, std::string fileName);
  std::shared_ptr<CustomWebClient> StartClient();
  void RecordCRC(const DownloadHandles& handle);

  std::vector<std::shared_ptr<CustomWebClient>> runningWebClients;
  int64_t lastSaveBundleCrcTimeStamp = 0;
};
