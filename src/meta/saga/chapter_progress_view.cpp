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

Task<> ChapterProgressView::AnimateProgress(float from, float to, float duration, CancellationToken token) {
  ++fillsRunning;
  TrySetBool(animator, animToggleProgressAction, true);
  for (float elapsed = 0; elapsed < duration && !token.IsCancelled(); elapsed += Frame::DeltaTime()) {
    TrySetFill(progress, std::lerp(from, to, elapsed / duration));
    co_await NextFrame();
  }
  if (--fillsRunning > 0) co_return;  // The fill that replaced this one has the bar.
  TrySetFill(progress, to);
  TrySetBool(animator, animToggleProgressAction, false);
}
