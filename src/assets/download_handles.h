// One file to fetch, and how far it has got.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>

#include "engine/core/fields.h"
#include "ui/popups/no_internet_reason.h"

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

// What the player is told of files that did not all come: where any came and found no room on the device to be kept,
// the want of room, which the player can cure, rather than a fault of the connection.
NoInternetReason WhyTheDownloadFailed(const std::vector<std::shared_ptr<DownloadHandles>>& handles);

using DownloadHandlesPtr = std::shared_ptr<DownloadHandles>;
using DownloadProgressCallback = std::function<void(const DownloadHandlesPtr&, int64_t received, int64_t expected)>;
