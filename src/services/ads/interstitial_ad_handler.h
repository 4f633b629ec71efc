// Decides when an interstitial may interrupt the player: unlocked by level and session, paced by the player's
// tenure, held back after wins, losses, rewarded videos and purchases, and withheld from players who watch many
// videos, bought the adverts away or spent enough. It also runs the no-ads offers that sell relief from them.
#pragma once

#include <optional>

#include "commerce/currency/player_currency.h"
#include "data/config/ads_config.h"
#include "engine/core/task.h"
#include "offers/offer_old_price_view.h"

struct AdsOfferViewData;

class InterstitialAdHandler {
 public:
  enum State : int32_t { Inactive = 0, WaitingForLevels = 1, CoolingDown = 2, Ready = 3 };

  // --- Interstitials (interstitial_ad_handler.cpp)
  void DoInitialize();
  void OnPlayerDataLoaded() { ResetOnNewSession(); }
  void ResetOnNewSession();
  void DoTick(float dtTime);
  void OnLevelEnded(bool victory);
  // True when an advert was asked for at the placement; otherwise the caller goes on by itself.
  bool TryStartInterstitialFlow(const std::string& placement, std::function<void()> callback);
  void AddInterstitialCooldown();
  void AddIAPInterstitialCooldown();
  void OnIAPPurchased();
  void CheckInterstitialExclusion();
  // None when no tenure covers the player's age.
  std::optional<InterstitialTenureConfig> GetInterstitialTenureConfig() const;
  bool IsInterstitialAdUnlocked() const;
  void SetAdOfferLevelCooldown();
  void SetInterstitialConfigSegment();
  void CheckAdsReset();
  void CalculateInterstitialCooldown(bool afterLoseLevel);

  // --- No-ads offers (no_ads_offers.cpp)
  bool IsTemporaryNoAdsActive() const;
  double GetTemporaryNoAdsTimeLeftSec() const;
  bool ShouldShowTemporaryNoAdsOffer() const;
  bool ShouldShowTemporaryNoAdsOfferExpired() const;
  std::string GetTemporaryNoAdsStatusText() const;
  bool IsInterstitialAdOfferUnlocked() const;
  bool IsAdsOfferActive() const;
  bool CanShowAdsOffer() const;
  void SetAdsOfferSeen();
  bool ShouldShowCloseConfirmation() const;
  void SetCloseConfirmationCooldown();
  std::optional<AdsOfferViewData> GetAdsOfferViewData(bool autoOpen) const;
  std::string GetAdsOfferPrice(const std::string& productId) const;
  OfferOldPriceView::ViewData GetOldPriceView(const std::string& productId, double discount) const;
  void TryAdsOfferPurchase(int64_t offerId, int tier);
  void CheckProgressiveOfferTimer();
  void ResetProgressiveOfferFlow();
  void OnProgressiveOfferExpired();
  std::optional<NoAdsProgressionViewConfig> GetProgressiveOfferProgressionConfig() const;
  bool ShouldShowProgressiveOfferRenewalReminder() const;
  double GetProgressiveOfferTimeLeftSec() const;
  std::string GetProgressiveOfferTimerText() const;
  std::string GetProgressiveRenewalOfferDurationAmountText(const PlayerCurrency& currency) const;

  int32_t state = Inactive;
  int32_t levelAttempt = 0;
  float dtCooldown = 0;
  float rvExtraCooldown = 0;
  float iapExtraCooldown = 0;
  bool interstitialExcluded = false;
  int64_t nextReset = 0;  // Unix seconds.
  float dtBuff = 0;
  int32_t offerLevelCooldown = 0;

 private:
  void TickCooldown();
  using Seconds = int32_t InterstitialTenureConfig::*;
  void PushBackNextInterstitial(Seconds seconds, Seconds whileAtMost, float& pushedBy);
  // The tenure's rules; a configuration that covers no age gets none, and nothing shows.
  std::optional<InterstitialTenureConfig> tenure;
  ProgressiveNoAdsConfig progressiveNoAdsConfig;
};
