#include "offers/no_ads/ad_break_popup.h"

#include "engine/core/class_registry.h"
#include "engine/core/log.h"

REGISTER_CLASS(AdBreakPopup, UIPopup);

Task<bool> AdBreakPopup::Show() {
  const Ref<AdBreakPopup> self(this);
  if (!co_await UIPopup::Show()) co_return false;
  // Real time: the level behind it may have stopped the game's clock.
  co_await RealDelay(delayShowInterstitialSec);
  if (self->IsAlive() && OnShowInterstitial) OnShowInterstitial();
  co_return true;
}
