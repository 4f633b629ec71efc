// When a cover between two stages, the loading splash or the plain fade, is due to begin fading out: what is drawn
// under it is unseen until then, and a lesson's staging, which asks, is not worked out for nobody.
#pragma once

#include <limits>

class CanvasGroup;

class CoverFade {
 public:
  // Its fading out is asked for, to begin after so many seconds of the frames' clock.
  void Asked(float delay);
  // Shown again, or gone.
  void Reset() { from_ = std::numeric_limits<double>::infinity(); }
  // Whether the cover's group hides the whole screen now and will still at that moment of the frames' clock.
  bool HidesAllUntil(const CanvasGroup& group, double time) const;

 private:
  double from_ = std::numeric_limits<double>::infinity();
};
