#include "app/scenes/scene_loader.h"
#include "app/scenes/splash_screen.h"
#include "engine/core/text.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/screen.h"
#include "engine/motion/tweens.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "framework/util/util.h"

namespace {

// Steps take unknown time, so most of the bar is a slow drift and the steps only move its goal.
constexpr float kDriftShare = 0.7f;
constexpr float kDriftSeconds = 15;
constexpr float kFinishSeconds = 0.3f;
constexpr float kTabletFieldOfView = 36;

}  // namespace

void SceneLoader::StartLoadingProgress(std::string inActionName, int inLoadCount, const std::string& title,
                                       bool replaceCurrentProgress) {
  if (loadingInProgress && !replaceCurrentProgress) return;
  actionName = std::move(inActionName);
  loadCount = inLoadCount;
  currentProgress = 0;
  loadingInProgress = true;
  ShowLoadingTitle(title);
  // Each run fills the bar from nothing, also one that takes over from a download under the same cover.
  progressBar->SetValue(0);
  UpdateLoadingView();
}

void SceneLoader::AddLoadingProgress(std::string_view whatThisDo, std::string_view caller) {
  if (!loadingInProgress) return;
  ++currentProgress;
  UpdateLoadingView();
}

// The titles are the same English words in every language, before the copy texts are read and after.
void SceneLoader::ShowLoadingTitle(const std::string& word) { loadingTitle->SetText(word + "..."); }

void SceneLoader::FinishLoadingProgress(std::string_view inActionName) {
  if (actionName != inActionName) return;
  currentProgress = loadCount;
  loadingInProgress = false;
  actionName.clear();
  UpdateLoadingView();
}

void SceneLoader::UpdateLoadingView() {
  const float done = loadCount > 0 ? static_cast<float>(currentProgress) / loadCount : 1;
  TweenProgressBar(done < 1 ? std::floor(done * 10) / 10 : done);
}

// From where the bar stands, which may lie past the goal when a download's share drove it there.
void SceneLoader::TweenProgressBar(float progress) {
  Tweens::Kill(progressBar);
  const float goal = kDriftShare + (1 - kDriftShare) * progress;
  Tweens::Value(progressBar, progressBar->Value(), goal, progress < 1 ? kDriftSeconds : kFinishSeconds,
                [this](float value) {
                  progressBar->SetValue(value);
                  loadingText->SetText(Util::Percent(progressBar->Value(), true));
                });
}

// The bar and its figure both show the download's own share.
void SceneLoader::UpdateLoadingProgress(float progress) {
  Tweens::Kill(progressBar);
  progressBar->SetValue(progress);
  loadingText->SetText(Util::Percent(progress, false));
}

void SceneLoader::OnLoadProgressUpdate(float x) {
  loadingText->SetText(Format("Loading: {0}%", static_cast<int>(x * 100)));
  progressBar->SetValue(x);
}

void SceneLoader::ShowProgressBar() {
  progressBar->Owner()->Parent()->SetActive(true);
  loadingText->SetActive(true);
}

// The cover leaves bar and figure as the last run left them: the next run starts them from nothing.
void SceneLoader::ShowLoading(bool showLogo, bool useTLSTheme, bool fadeIn) {
  splashScreen->SetImages(useTLSTheme);
  splashScreen->ShowLoading(showLogo, fadeIn);
}

Task<> SceneLoader::FadeOutLoading() { return splashScreen->FadeOutLoading(); }

void SceneLoader::AdjustCameraSize(const Ref<Camera>& cam) const {
  const float narrowness = referenceResolution.x / referenceResolution.y / Screen::Aspect();
  if (cam->orthographic) {
    if (narrowness > 1.01f) cam->orthographicSize *= narrowness * 0.9f;
  } else if (IsiPad()) {
    cam->fieldOfView = kTabletFieldOfView;
  } else {
    cam->fieldOfView = glm::degrees(2 * std::atan(narrowness * std::tan(glm::radians(cam->fieldOfView) / 2)));
  }
}

bool SceneLoader::IsiPad() { return std::abs(Screen::Aspect() - 4.0f / 3) < 0.01f; }
