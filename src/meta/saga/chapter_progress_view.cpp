#include "meta/saga/chapter_progress_view.h"

#include "engine/core/class_registry.h"
#include "engine/core/frame.h"
#include "engine/motion/animator.h"
#include "engine/ui/image.h"
#include "framework/util/ui_extensions.h"

REGISTER_CLASS(ChapterProgressView, Component);

void ChapterProgressView::TryAnimateProgress(float from, float to, float duration) {
  std::exchange(animationTokenSource, {}).Cancel();
  Detach(AnimateProgress(from, to, duration, animationTokenSource.Token()));
}

// A replaced fill ends too, at its own target, before the fill that replaced it takes the bar on.
Task<> ChapterProgressView::AnimateProgress(float from, float to, float duration, CancellationToken token) {
  TrySetBool(animator, animToggleProgressAction, true);
  for (float elapsed = 0; elapsed < duration && !token.IsCancelled(); elapsed += Frame::DeltaTime()) {
    TrySetFill(progress, std::lerp(from, to, std::clamp(elapsed / duration, 0.0f, 1.0f)));
    co_await NextFrame();
  }
  TrySetFill(progress, to);
  TrySetBool(animator, animToggleProgressAction, false);
}
