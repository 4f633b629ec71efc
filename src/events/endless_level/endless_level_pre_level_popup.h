// The way into the endless level, with its boosters and premium manager.
#pragma once

#include "ui/hub/ui_popup.h"

enum class Boost : int32_t;

class EndlessLevelPreLevelPopup : public UIPopup {
 public:
  void OnBoosterPurchased(Boost boost) { NOT_BUILT(); }
  void SetupManagerOffer() { NOT_BUILT(); }
};
