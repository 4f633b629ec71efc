// A plain cover that hides the whole screen while one stage gives way to another.
#pragma once

#include "engine/scene/component.h"

class CanvasGroup;

class FadeScreen : public Component {
 public:
  bool isShowing = false;  // From the end of Show to the end of FadeOut.

  Task<> Show(bool fadeIn);
  Task<> FadeOut();
  // Whether it hides the whole screen in this frame as it will be drawn: shown whole, and not yet fading out, which
  // lowers it only as the frame's tweens move on, after the frame's updates have asked.
  bool HidesAll() const;

 private:
  void SetCovering(bool covering);

  float showFadeTime = 0.5f;
  float fadeTime = 1;
  float fadeDelay = 0.5f;
  Ref<CanvasGroup> loadingUICanvasGroup;
  FIELDS(showFadeTime, fadeTime, fadeDelay, loadingUICanvasGroup)

  bool fadingOut_ = false;
};
