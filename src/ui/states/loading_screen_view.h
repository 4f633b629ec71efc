// The framework's own start-up screen: downloads every stale bundle in one pass, gets the time and starts the managers.
// The game starts through ContentCheck instead. The payload's first value says whether to use bundles.
#pragma once

#include "assets/bundle_download_manager.h"
#include "ui/states/zoq_ui.h"

class LoadingScreenView : public ZoqUI {
 public:
  void Init() override;
  Task<> Enter(StateChangePayload payload) override;
  Task<> Exit() override;

  bool active = false;  // Until the downloads are behind it.

 private:
  Task<> WaitHeaderData();
  void RetryDownloadHeaderData();
  Task<> DownloadBundles();
  std::vector<DownloadHandlesPtr> PlanDownloads();
  void ShowProgress(const DownloadHandlesPtr& download, int64_t received);
  Task<> Finish();
  Task<> CheckTime(std::optional<int64_t> serverMilliseconds);
  void OfferRetry(std::function<void(LoadingScreenView&)> retry);

  Ref<SceneObject> splashScreen;
  Ref<Text> progressText;
  Ref<SceneObject> loadingImage;
  FIELDS(splashScreen, progressText, loadingImage)

  BundleDownloadProgress progress;
};
