// Decides when an interstitial advert may show.
#pragma once

#include "engine/core/task.h"

class InterstitialAdHandler {
 public:
  void DoInitialize() { NOT_BUILT(); }
  void DoTick(float dtSec) { NOT_BUILT(); }
  void ResetOnNewSession() { NOT_BUILT(); }
  void OnPlayerDataLoaded() { NOT_BUILT(); }
  void OnLevelEnded(bool passed) { NOT_BUILT(); }
  void CheckInterstitialExclusion() { NOT_BUILT(); }
  void ResetProgressiveOfferFlow() { NOT_BUILT(); }
  bool IsInterstitialAdUnlocked() const {
    NOT_BUILT();
    return {};
  }
  void OnIAPPurchased() { NOT_BUILT(); }
  // True when an advert was shown at the placement.
  bool TryStartInterstitialFlow(const std::string& placement, std::function<void()> callback) {
    NOT_BUILT();
    return false;
  }
};
