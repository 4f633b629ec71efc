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
  using runtime_error::runtime_error;
};

struct DownloadHandles {
  bool HasEnded() const { return status == DownloadStatus::ERROR || status == DownloadStatus::FINISHED; }

  std::string name;  // A label for the caller's own use.
  std::string url;
  std::filesystem::path savePath;
  std::string crc;  // Recorded when the file has arrived; empty for a manifest.
  DownloadStatus status = DownloadStatus::IDLE;
  std::shared_ptr<CustomWebClient> _webClient;
};

using DownloadHandlesPtr = std::shared_ptr<DownloadHandles>;
using DownloadProgressCallback = std::function<void(const DownloadHandlesPtr&, int64_t received, int64_t expected)>;
