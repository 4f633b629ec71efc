// The base of the views that show a chapter's progress as a bar that fills.
#pragma once

#include "engine/core/task.h"
#include "engine/scene/component.h"

class Animator;
class Image;

class ChapterProgressView : public Component {
 public:
  // Replaces a fill that is under way.
  void TryAnimateProgress(float from, float to, float duration);
  Task<> AnimateProgress(float from, float to, float duration, CancellationToken token);

 protected:
  Ref<Image> progress;

 private:
  OptionalRef<Animator> animator;
  std::string animToggleProgressAction = "ProgressBarFilling";
  FIELDS(progress, animator, animToggleProgressAction)

  CancellationSource animationTokenSource;
};
