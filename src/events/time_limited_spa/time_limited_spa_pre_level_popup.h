// The way into a level of the event spa, with its boosters and premium manager.
#pragma once

#include "ui/hub/ui_popup.h"

enum class Boost : int32_t;

class TimeLimitedSpaPreLevelPopup : public UIPopup {
 public:
  void OnBoosterPurchased(Boost boost) { NOT_BUILT(); }
  void SetupManagerOffer() { NOT_BUILT(); }
};
