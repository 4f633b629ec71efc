// The lobby's endless-level badge: the points, the bar towards the next chest and the time left. It opens the way
// into the level, and plays the arrival of the points of the last run.
#pragma once

#include "ui/hub/ui_view.h"

class CustomButton;
class Image;
class Text;

class EndlessLevelHUD : public UIView {
 public:
  void Setup();
  void RefreshProgressBar(bool animate);
  void RefreshPointsText();
  void DoTick();
  Task<> TryAnimateReceivePoints();

  Ref<Text> txtPoints;
  Ref<Text> txtTimer;
  Ref<Image> imgProgressBar;
  Ref<CustomButton> button;
  FIELDS(txtPoints, txtTimer, imgProgressBar, button)

 private:
  void OnClick();
  bool Visible() const;

  int cachedCurrentPoint = 0;
};
