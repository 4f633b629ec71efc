/*
 * Downloads text and files through short-lived web clients, each listed while it runs so that all
 * can be cancelled together. Init loads the CRC list and starts fetching the headers in the
 * background. A bundle file goes to a temporary path, is moved into place and then has its CRC
 * recorded in memory, which reaches the disk at intervals. Failures travel as DownloadError until
 * DownloadString or TryDownload logs them.
 */
#include "assets/download_manager.h"

#include "app/parameter.h"
#include "assets/asset_util.h"
#include "assets/custom_web_client.h"
#include "engine/core/frame.h"
#include "engine/core/log.h"
#include "engine/core/text.h"

// One failed handle that lacked room decides the answer, even among many connection failures. With
// an empty list the answer is FailedDownloadBundle.
NoInternetReason WhyTheDownloadFailed(const std::vector<DownloadHandlesPtr>& handles) {
  const bool forWantOfRoom = std::ranges::any_of(handles, [](const DownloadHandlesPtr& handle) {
    return handle->status == DownloadStatus::ERROR && handle->failedForWantOfRoom;
  });
  return forWantOfRoom ? NoInternetReason::NoRoomForDownload : NoInternetReason::FailedDownloadBundle;
}

// There is no certificate check to install: the platform's web requests always verify the server's chain and name.
void DownloadManager::Init() {
  pendingAssetBundles.clear();
  AssetUtil::LoadCurrentBundleCRC();
  runningWebClients.clear();
  // Init returns before any header has arrived, so readers have to wait for headerDataFinished or
  // cope with null headers.
  Detach(DownloadHeaderData());
}

Task<> DownloadManager::DownloadHeaderData() {
  // The headers come one after another, and a failed one doesn't stop the rest. The flag therefore
  // says that all were tried, not that all are present.
  headerDataFinished = false;
  co_await DownloadHeader(&DownloadManager::headerData, Parameter::S3_FILENAME);
  co_await DownloadHeader(&DownloadManager::headerDataForDB, Parameter::S3_DB_FILENAME);
  co_await DownloadHeader(&DownloadManager::headerDataForCopy, Parameter::S3_COPY_FILENAME);
  co_await DownloadHeader(&DownloadManager::headerDataForHomeDecor, Parameter::S3_HOMEDECOR_FILENAME);
  co_await DownloadHeader(&DownloadManager::headerDataForTLS, Parameter::S3_TLS_FILENAME);
  co_await DownloadHeader(&DownloadManager::headerDataForLO, Parameter::S3_LO_FILENAME);
  co_await DownloadHeader(&DownloadManager::headerDataForMiniGame, Parameter::S3_MINIGAME_FILENAME);
  headerDataFinished = true;
}

Task<> DownloadManager::DownloadHeader(std::shared_ptr<HeaderData> DownloadManager::* slot, std::string fileName) {
  const auto handle = std::make_shared<DownloadHandles>();
  handle->url = fmt::format("{}{}/{}/{}", Parameter::S3_BUNDLE_PATH(), Parameter::GetFullAppVersion(),
                            Parameter::DEFAULT_BUNDLE, fileName);
  const DownloadStringResult result = co_await DownloadString(handle);
  // Leaving here keeps the slot as it was, so a failed refresh doesn't discard a header fetched
  // before.
  if (!result.status) co_return;

  if (auto header = HeaderData::Parse(result.data, handle->url)) {
    // The slot gets a new object instead of a changed one, so whoever still holds the old header
    // keeps it intact.
    this->*slot = std::make_shared<HeaderData>(std::move(*header));
  } else {
    Log::Warning("Ignoring the content header {}: it is malformed or names an unsafe file", fileName);
  }
}

std::shared_ptr<CustomWebClient> DownloadManager::StartClient() {
  return runningWebClients.emplace_back(std::make_shared<CustomWebClient>());
}

Task<DownloadStringResult> DownloadManager::DownloadString(DownloadHandlesPtr handle) {
  // This local reference keeps the client alive across the wait, as its tasks require, whatever
  // happens to the list.
  const auto client = StartClient();
  DownloadStringResult result;
  try {
    result.data = co_await client->DownloadStringTaskAsync(handle->url);
    result.status = true;
  } catch (const DownloadError& error) {
    Log::Warning("Cannot download {}: {}", handle->url, error.what());
  }
  std::erase(runningWebClients, client);
  co_return result;
}

Task<> DownloadManager::DownloadFile(DownloadHandlesPtr handle, DownloadProgressCallback onProgress,
                                     CompletionCallback onComplete) {
  const auto client = StartClient();
  // An interrupted transfer leaves its partial data under this name, for example "x.tmp" for "x",
  // and not where loaders look.
  const std::filesystem::path temporary = handle->savePath.string() + ".tmp";
  handle->status = DownloadStatus::IDLE;
  handle->_webClient = client;
  const auto reportProgress = [handle, onProgress](int64_t received, int64_t expected) {
    handle->status = DownloadStatus::DOWNLOADING;
    if (onProgress) onProgress(handle, received, expected);
  };

  // Nothing reads a damaged copy set aside once the shipped one stands in, or once a start set it aside: on a full
  // device it held the very room that its replacement wants.
  AssetUtil::RemoveSetAsideUnlessRead(handle->savePath.filename().string());
  // The error text is kept rather than thrown at once, so that the clean-up and onComplete below
  // run on both outcomes.
  std::optional<std::string> failure;
  handle->failedForWantOfRoom = false;
  try {
    co_await client->DownloadFileTaskAsync(handle->url, temporary, reportProgress);
    AssetUtil::FileMove(temporary, handle->savePath);
  } catch (const DownloadError& error) {
    failure = error.what();
    handle->failedForWantOfRoom = error.forWantOfRoom;
  } catch (const std::runtime_error& error) {
    // DownloadError derives from runtime_error, so its handler has to stay first or the want of
    // room would be lost. Other runtime errors, such as a std::filesystem::filesystem_error, end
    // here and leave as a DownloadError.
    failure = error.what();
  }

  // The status has to be final before onComplete runs, because RecordCRC reads it to tell a
  // finished file from a failed one.
  handle->status = failure ? DownloadStatus::ERROR : DownloadStatus::FINISHED;
  handle->_webClient = nullptr;
  std::erase(runningWebClients, client);
  if (onComplete) onComplete(handle);
  if (failure) throw DownloadError(*failure, handle->failedForWantOfRoom);
}

Task<> DownloadManager::CreateDownloadTask(DownloadHandlesPtr handle, DownloadProgressCallback onProgressDownload) {
  return DownloadFile(handle, onProgressDownload, [this](const DownloadHandlesPtr& ended) { RecordCRC(*ended); });
}

Task<> DownloadManager::TryDownload(DownloadHandlesPtr handle, DownloadProgressCallback onProgressDownload) {
  try {
    co_await CreateDownloadTask(handle, onProgressDownload);
  } catch (const DownloadError& error) {
    Log::Warning("Cannot download {}: {}", handle->url, error.what());
  }
}

void DownloadManager::RecordCRC(const DownloadHandles& handle) {
  // The key is the part after the last slash: "a/b/c" gives "c". Without a slash, rfind returns
  // npos, adding 1 wraps to 0, and the whole string is used.
  const std::string fileName = handle.url.substr(handle.url.rfind('/') + 1);
  if (handle.status != DownloadStatus::FINISHED || Contains(fileName, ".manifest")) return;
  AssetUtil::currentBundleCRC.Set(fileName, handle.crc);

  // Whoever runs a batch saves once more at its end.
  const auto now = static_cast<int64_t>(static_cast<float>(Frame::RealTime()) * 1000);
  // With a last save at 1000 ms, a file that ends at 1250 is only 250 ms later, so its CRC stays
  // in memory until a later save; one that ends at 1300 is saved at once.
  if (now - lastSaveBundleCrcTimeStamp < MIN_DIFF_SAVE_CRC) return;
  lastSaveBundleCrcTimeStamp = now;
  AssetUtil::SaveCurrentBundleCRC();
}

// The name is appended to `url` directly, so `url` must end with a slash. Sizes of 900 and 100
// return 1000, the total for the two handles added. The manifest's empty CRC matches RecordCRC,
// which skips manifests.
int64_t DownloadManager::FillDownloadHandles(std::vector<DownloadHandlesPtr>& downloadHandles, const std::string& url,
                                             const OnlineAsset& onlineAsset) const {
  const auto append = [&](const std::string& fileName, const std::string& crc) {
    downloadHandles.push_back(std::make_shared<DownloadHandles>(
        DownloadHandles{.url = url + fileName, .savePath = AssetUtil::GetBundlePath(fileName), .crc = crc}));
  };
  append(onlineAsset.assetName, onlineAsset.assetCRC);
  append(onlineAsset.manifestName, "");
  return onlineAsset.assetSize + onlineAsset.manifestSize;
}

// The pointer leads into pendingAssetBundles, so it holds only until that vector changes. An
// unknown name gives null.
const OnlineAsset* DownloadManager::GetPendingDataToDownload(std::string_view bundleName) const {
  const auto asset = std::ranges::find(pendingAssetBundles, bundleName, &OnlineAsset::assetName);
  return asset == pendingAssetBundles.end() ? nullptr : &*asset;
}

void DownloadManager::CancelAllDownloads() {
  // The loop walks a copy, because a cancelled download that resumes erases its client from the
  // list. The copy also keeps each client alive during its own call.
  for (const auto& client : std::vector(runningWebClients)) client->CancelAsync();
}
