// Tells the player that an advert is coming, a moment before the interstitial plays. It has no button: the advert
// handler hides it when the advert ends or fails.
#pragma once

#include "ui/hub/ui_popup.h"

class AdBreakPopup : public UIPopup {
 public:
  void Setup(std::function<void()> onShowInterstitial) { OnShowInterstitial = std::move(onShowInterstitial); }
  // Runs the callback only after a real opening, once the delay has passed.
  Task<bool> Show() override;

  float delayShowInterstitialSec = 0.8f;
  std::function<void()> OnShowInterstitial;
  FIELDS(delayShowInterstitialSec)
};
