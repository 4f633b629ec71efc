// The developers' check of a published content release: the release's header is fetched, then every bundle and
// manifest that it lists, into a folder of the check's own, and each bundle is opened and read through. The verdict
// waits for every file: one that does not arrive or does not open makes the release invalid. The game's own downloads
// and its list of them are never touched.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/task.h"

class BundleValidation {
 public:
  static constexpr const char* kFolderName = "bundle_check";
  static constexpr const char* kAllValid = "All Bundle Valid!";
  static constexpr const char* kInvalid = "Invalid assets! see it on log";

  enum class FileState { Downloading, Downloaded, Valid, Invalid, Failed };
  struct Row {
    std::string name;
    bool manifest = false;
    FileState state = FileState::Downloading;
    std::string text;
  };

  std::string project = "spa";
  std::string version = "1.10.5.0.1";
  int32_t environment = 0;  // The development release first; any other is the live one.
  std::string group = "default";
  // Where the releases are published; the game's own content host unless a developer's settings name another.
  std::string baseUrl;

  // Nothing happens for a version of other than five parts, an empty project or group, or while a check runs.
  Task<void> DownloadAndCheck();
  bool IsChecking() const { return checking; }
  const std::string& ProgressText() const { return progressText; }
  const std::vector<Row>& Rows() const { return rows; }
  std::string RowsText() const;
  std::string HeaderAddress() const;
  static std::filesystem::path Folder();

 private:
  Task<void> CheckFile(size_t row, std::string url);
  void ShowProgress();

  std::vector<Row> rows;
  std::vector<int64_t> received;
  int64_t totalSizeToDownload = 0;
  std::string progressText;
  std::string invalidAssets;
  bool checking = false;
};
