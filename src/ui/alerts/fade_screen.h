// A plain cover that hides the whole screen while one stage gives way to another.
#pragma once

#include "engine/scene/component.h"

class CanvasGroup;

class FadeScreen : public Component {
 public:
  bool isShowing = false;  // From the end of Show to the end of FadeOut.

  Task<> Show(bool fadeIn);
  Task<> FadeOut();

 private:
  void SetCovering(bool covering);

  float showFadeTime = 0.5f;
  float fadeTime = 1;
  float fadeDelay = 0.5f;
  Ref<CanvasGroup> loadingUICanvasGroup;
  FIELDS(showFadeTime, fadeTime, fadeDelay, loadingUICanvasGroup)
};
