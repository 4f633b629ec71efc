// The lobby badge of the no-ads offer; a tap opens the offer window on the step that is on sale now.
#pragma once

#include "ui/hub/hud_view.h"

class CustomButton;

class AdsOfferBadgeView : public HUDView {
 public:
  // One entry a right-hand slot, from the configuration's no-ads priorities.
  void SetPriority();
  void OnBadgeClicked();

 private:
  void OnCreated() override;

  Ref<CustomButton> badgeButton;
  FIELDS(badgeButton)
};
