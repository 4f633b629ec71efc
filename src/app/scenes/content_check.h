// The last stretch of the start-up: brings the built-in content up to date, then gets the server's time.
// Each failure rests on a popup whose button retries.
#pragma once

#include "assets/bundle_download_manager.h"

class SceneLoader;

class ContentCheck {
 public:
  enum class BundleState { Current, Changed, Unlisted, Missing };

  explicit ContentCheck(SceneLoader& loader) : loader(loader) {}

  static BundleState StateOf(const OnlineAsset& asset);
  Task<> WaitHeaderData();
  // Hands over to the managers' start-up.
  Task<> Finish();
  const BundleDownloadProgress& Progress() const { return progress; }

 private:
  using Handles = std::vector<DownloadHandlesPtr>;

  void RetryDownloadHeaderData();
  Task<> DownloadBundles();
  Handles PlanDataAndCopy();
  Handles PlanBuiltInBundles();
  void Plan(Handles& handles, const OnlineAsset& asset);
  Task<bool> Fetch(Handles handles, std::string title);
  Task<> CheckTime(std::optional<int64_t> serverMilliseconds);

  SceneLoader& loader;
  BundleDownloadProgress progress;
};
