// Decides which bundles of a header are missing or changed, and fetches them a few at a time.
#pragma once

#include <deque>
#include <map>

#include "assets/download_handles.h"
#include "assets/header_data.h"
#include "engine/core/task.h"

struct BundleDownloadProgress {
  bool IsComplete() const { return downloaded == totalSizeToDownload; }
  // Counts a handle's progress notice, and returns the fraction done.
  float Report(const DownloadHandlesPtr& handle, int64_t received);

  int64_t downloaded = 0;
  int64_t totalSizeToDownload = 0;
  std::string downloadProgressStr = "0%";
  std::map<DownloadHandlesPtr, int64_t> speedMap;  // The byte count that each handle reported last.
};

class BundleDownloadManager {
 public:
  using Header = std::shared_ptr<HeaderData>;

  static constexpr int32_t DEFAULT_LEVEL_TRIGGER = 5;
  static constexpr int32_t MAX_CONCURRENT_DOWNLOADS = 3;

  void Init();
  void RefreshConfig();

  void TryDownloadLocationBundles();
  // A run of its own for each header that lists a download set aside as damaged, a location run for the main one:
  // once the run under way of that header, which planned its files before, has ended. It ends as those runs do.
  Task<> FetchWhatWasSetAside();
  // Fetches the bundles whose level trigger has been reached. Unless forced, ends at once while the header downloads.
  Task<> DownloadLocationBundles(Header headerData, int32_t currentLevel, bool forceDownload = false);
  // Fetches all of the header's bundles; false when some are still missing. `source` names the caller in the log.
  Task<bool> DownloadBundles(Header headerData, std::string source, bool forceDownload = false);

  // Null before the header's first run, and after one that failed.
  std::shared_ptr<const BundleDownloadProgress> GetBundleDownloadProgress(const Header& headerData) const;
  bool IsDownloading(const Header& headerData) const;
  int64_t GetTotalSizeToDownload() const;
  int64_t GetTotalDownloaded() const;
  bool BundleIsDownloaded(std::string_view bundleName) const;
  bool BundleLocationIsDownloaded(int32_t location) const;
  int32_t GetLevelTrigger(std::string_view assetName) const;

  // After an update, takes over what is still usable in the previous version's download folder.
  void CheckSimilarExistingBundles();
  void MoveSimilarExistingBundleAssets(const std::filesystem::path& lastBundleFolder, const HeaderData& headerData);

 private:
  struct DownloadTask {
    DownloadHandlesPtr downloadHandle;
    DownloadProgressCallback onProgressDownload;
  };
  using DownloadQueue = std::deque<DownloadTask>;
  using TaskList = std::vector<Task<>>;

  // The files that one run has to fetch.
  struct Batch {
    Header header;
    std::shared_ptr<BundleDownloadProgress> progress;
    std::vector<DownloadHandlesPtr> handles;
  };

  Batch PlanBatch(const Header& headerData, int32_t currentLevel);
  Task<bool> FetchBatch(Batch batch, TaskList* activeDownloads, DownloadProgressCallback onProgress);
  static void TakeWhatCameInPlaceOfTheDamaged(const Batch& batch);
  void OfferRetry(const HeaderData& headerData, const Batch& batch, const std::string& caller,
                  std::function<void()> retry) const;
  static void EnqueueDownload(DownloadQueue& downloadQueue, DownloadHandlesPtr handle,
                              DownloadProgressCallback onProgressDownload);
  static Task<> ProcessDownloads(DownloadQueue downloadQueue, TaskList* activeDownloads);

  std::map<Header, std::shared_ptr<BundleDownloadProgress>> downloadProgress;
  TaskList activeDownloadsLocationBundles;
  TaskList activeDownloadsBundles;
  std::vector<std::pair<int32_t, std::vector<std::string>>> bundleGroups;  // By level trigger, in configured order.
};
