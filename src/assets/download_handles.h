// One file to fetch, and how far it has got.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>

#include "engine/core/fields.h"

class CustomWebClient;

ENUM(DownloadStatus, IDLE, DOWNLOADING, ERROR, FINISHED);

struct DownloadError : std::runtime_error {
  explicit DownloadError(const std::string& what, bool forWantOfRoom = false)
      : runtime_error(what), forWantOfRoom(forWantOfRoom) {}
  // The file came, but the device had no room to keep it: no fault of the connection.
  bool forWantOfRoom;
};

struct DownloadHandles {
  bool HasEnded() const { return status == DownloadStatus::ERROR || status == DownloadStatus::FINISHED; }

  std::string name;  // A label for the caller's own use.
  std::string url;
  std::filesystem::path savePath;
  std::string crc;  // Recorded when the file has arrived; empty for a manifest.
  DownloadStatus status = DownloadStatus::IDLE;
  std::shared_ptr<CustomWebClient> _webClient;
  bool failedForWantOfRoom = false;  // With ERROR: the device had no room to keep the file.
};

// Whether any of the files failed for want of room on the device, which the player is then told rather than of the
// connection.
bool AnyFailedForWantOfRoom(const std::vector<std::shared_ptr<DownloadHandles>>& handles);

using DownloadHandlesPtr = std::shared_ptr<DownloadHandles>;
using DownloadProgressCallback = std::function<void(const DownloadHandlesPtr&, int64_t received, int64_t expected)>;
