/*
 * Raises and lowers a cover through the alpha of its canvas group, and takes the pointer's input
 * only while the cover is whole.
 */
#include "ui/alerts/fade_screen.h"

#include "engine/core/class_registry.h"
#include "engine/motion/tweens.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "ui/hub/common_async_tasks.h"

REGISTER_CLASS(FadeScreen, Component);

Task<> FadeScreen::Show(bool fadeIn) {
  fadingOut_ = false;
  loadingUICanvasGroup->alpha = fadeIn ? 0 : 1;
  loadingUICanvasGroup->SetActive(true);
  if (fadeIn) co_await Tweens::Fade(loadingUICanvasGroup, 1, showFadeTime);
  SetCovering(true);
}

Task<> FadeScreen::FadeOut() {
  co_await CommonAsyncTasks::Delay(fadeDelay);
  // Set after the delay, during which the cover still stands whole and HidesAll must hold, but
  // before the tween, since alpha is still 1 when the fading starts.
  fadingOut_ = true;
  co_await Tweens::Fade(loadingUICanvasGroup, 0, fadeTime).SetEase(Ease::Linear);
  SetCovering(false);
  loadingUICanvasGroup->SetActive(false);
}

bool FadeScreen::HidesAll() const {
  return isShowing && !fadingOut_ && loadingUICanvasGroup->Owner()->ActiveInHierarchy() &&
         loadingUICanvasGroup->alpha >= 1;
}

void FadeScreen::SetCovering(bool covering) {
  loadingUICanvasGroup->alpha = covering ? 1 : 0;
  isShowing = loadingUICanvasGroup->interactable = loadingUICanvasGroup->blocksRaycasts = covering;
}
