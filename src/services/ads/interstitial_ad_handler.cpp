#include "services/ads/interstitial_ad_handler.h"

#include "offers/ads_offer_view_data.h"

void InterstitialAdHandler::DoInitialize() { NOT_BUILT(); }

void InterstitialAdHandler::ResetOnNewSession() { NOT_BUILT(); }

void InterstitialAdHandler::DoTick(float dtTime) { NOT_BUILT(); }

void InterstitialAdHandler::OnLevelEnded(bool victory) { NOT_BUILT(); }

bool InterstitialAdHandler::TryStartInterstitialFlow(const std::string& placement, std::function<void()> callback) {
  NOT_BUILT();
  return {};
}

void InterstitialAdHandler::AddInterstitialCooldown() { NOT_BUILT(); }

void InterstitialAdHandler::AddIAPInterstitialCooldown() { NOT_BUILT(); }

void InterstitialAdHandler::OnIAPPurchased() { NOT_BUILT(); }

void InterstitialAdHandler::CheckInterstitialExclusion() { NOT_BUILT(); }

std::optional<InterstitialTenureConfig> InterstitialAdHandler::GetInterstitialTenureConfig() const {
  NOT_BUILT();
  return {};
}

bool InterstitialAdHandler::IsInterstitialAdUnlocked() const {
  NOT_BUILT();
  return {};
}

void InterstitialAdHandler::SetAdOfferLevelCooldown() { NOT_BUILT(); }

void InterstitialAdHandler::SetInterstitialConfigSegment() { NOT_BUILT(); }

void InterstitialAdHandler::CheckAdsReset() { NOT_BUILT(); }

void InterstitialAdHandler::CalculateInterstitialCooldown(bool afterLoseLevel) { NOT_BUILT(); }

bool InterstitialAdHandler::IsTemporaryNoAdsActive() const {
  NOT_BUILT();
  return {};
}

double InterstitialAdHandler::GetTemporaryNoAdsTimeLeftSec() const {
  NOT_BUILT();
  return {};
}

bool InterstitialAdHandler::ShouldShowTemporaryNoAdsOffer() const {
  NOT_BUILT();
  return {};
}

bool InterstitialAdHandler::ShouldShowTemporaryNoAdsOfferExpired() const {
  NOT_BUILT();
  return {};
}

std::string InterstitialAdHandler::GetTemporaryNoAdsStatusText() const {
  NOT_BUILT();
  return {};
}

bool InterstitialAdHandler::IsInterstitialAdOfferUnlocked() const {
  NOT_BUILT();
  return {};
}

bool InterstitialAdHandler::IsAdsOfferActive() const {
  NOT_BUILT();
  return {};
}

bool InterstitialAdHandler::CanShowAdsOffer() const {
  NOT_BUILT();
  return {};
}

void InterstitialAdHandler::SetAdsOfferSeen() { NOT_BUILT(); }

bool InterstitialAdHandler::ShouldShowCloseConfirmation() const {
  NOT_BUILT();
  return {};
}

void InterstitialAdHandler::SetCloseConfirmationCooldown() { NOT_BUILT(); }

std::optional<AdsOfferViewData> InterstitialAdHandler::GetAdsOfferViewData(bool autoOpen) const {
  NOT_BUILT();
  return {};
}

std::string InterstitialAdHandler::GetAdsOfferPrice(const std::string& productId) const {
  NOT_BUILT();
  return {};
}

OfferOldPriceView::ViewData InterstitialAdHandler::GetOldPriceView(const std::string& productId,
                                                                   double discount) const {
  NOT_BUILT();
  return {};
}

void InterstitialAdHandler::TryAdsOfferPurchase(int64_t offerId, int tier) { NOT_BUILT(); }

void InterstitialAdHandler::CheckProgressiveOfferTimer() { NOT_BUILT(); }

void InterstitialAdHandler::ResetProgressiveOfferFlow() { NOT_BUILT(); }

void InterstitialAdHandler::OnProgressiveOfferExpired() { NOT_BUILT(); }

std::optional<NoAdsProgressionViewConfig> InterstitialAdHandler::GetProgressiveOfferProgressionConfig() const {
  NOT_BUILT();
  return {};
}

bool InterstitialAdHandler::ShouldShowProgressiveOfferRenewalReminder() const {
  NOT_BUILT();
  return {};
}

double InterstitialAdHandler::GetProgressiveOfferTimeLeftSec() const {
  NOT_BUILT();
  return {};
}

std::string InterstitialAdHandler::GetProgressiveOfferTimerText() const {
  NOT_BUILT();
  return {};
}

std::string InterstitialAdHandler::GetProgressiveRenewalOfferDurationAmountText(const PlayerCurrency& currency) const {
  NOT_BUILT();
  return {};
}

void InterstitialAdHandler::TickCooldown() { NOT_BUILT(); }
