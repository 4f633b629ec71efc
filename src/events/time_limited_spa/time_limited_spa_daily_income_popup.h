// What the event spa earned today, with its premium manager offer.
#pragma once

#include "ui/hub/ui_popup.h"

class TimeLimitedSpaDailyIncomePopup : public UIPopup {
 public:
  void Setup(std::function<void()> onClaim) { NOT_BUILT(); }
  void OnManagerPurchased() { NOT_BUILT(); }
};
