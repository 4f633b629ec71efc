// The lobby's badge of the chained offer, with its time left; a tap opens the chained offer's window.
#pragma once

#include "ui/hub/hud_view.h"

class CustomButton;
class Text;

class ChainedOfferBadge : public HUDView {
 public:
  // Shows the badge while the offer runs, and hides it otherwise.
  void Setup();
  void OnClick();

 private:
  void OnUpdate() override;
  void WriteTimer();

  Ref<CustomButton> btn;
  Ref<Text> txtTitle;
  Ref<Text> txtTimer;
  FIELDS(btn, txtTitle, txtTimer)

  float dtBuffer = 0;  // Frame time towards the next refresh of the timer.
};
