// A plain cover that hides the whole screen while one stage gives way to another.
#pragma once

#include "engine/scene/component.h"
#include "ui/alerts/cover_fade.h"

class CanvasGroup;

class FadeScreen : public Component {
 public:
  bool isShowing = false;  // From the end of Show to the end of FadeOut.

  Task<> Show(bool fadeIn);
  Task<> FadeOut();
  // Whether it hides the whole screen now and will still at that moment of the frames' clock: shown whole, and not
  // due to begin fading before then.
  bool HidesAllUntil(double time) const;

 private:
  void SetCovering(bool covering);

  float showFadeTime = 0.5f;
  float fadeTime = 1;
  float fadeDelay = 0.5f;
  Ref<CanvasGroup> loadingUICanvasGroup;
  FIELDS(showFadeTime, fadeTime, fadeDelay, loadingUICanvasGroup)

  CoverFade fade_;
};
