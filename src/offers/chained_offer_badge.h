// The lobby's badge of the chained offer, with its time left; a tap opens the chained offer's window.
#pragma once

#include "ui/hub/hud_view.h"

class ChainedOfferBadge : public HUDView {
 public:
  // Shows the badge while the offer runs, and hides it otherwise.
  void Setup() { NOT_BUILT(); }
};
