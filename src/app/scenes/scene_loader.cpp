#include "app/scenes/scene_loader.h"

#include "engine/core/not_built.h"

#include "engine/core/class_registry.h"

REGISTER_CLASS(SceneLoader, Component);

auto SceneLoader::DownloadProgress() const -> BundleDownloadProgress {
  NOT_BUILT();
  return {};
}

Task<> SceneLoader::ActionAfterDownload(std::function<void()> finishCallback) {
  NOT_BUILT();
  return {};
}

void SceneLoader::UpdateLoadingProgress(float progress) { NOT_BUILT(); }
