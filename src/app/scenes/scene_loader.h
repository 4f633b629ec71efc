// Switches between the stages.
#pragma once

#include "app/scenes/stage_type.h"
#include "assets/bundle_download_manager.h"
#include "engine/scene/component.h"

class Text;

class SceneLoader : public Component {
 public:
  BundleDownloadProgress DownloadProgress() const;
  Task<> ActionAfterDownload(std::function<void()> finishCallback);
  void UpdateLoadingProgress(float progress);
  ::StageType StageType = ::StageType::Splash;
  bool IsLoading = false;
  OptionalRef<Text> configText;
};
