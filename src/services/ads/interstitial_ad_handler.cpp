/*
 * Paces interstitials with a state machine: Inactive until the unlock, then WaitingForLevels or
 * CoolingDown, then Ready, and back to CoolingDown after an advert. A new session picks the
 * tenure's rules and the first wait. The one-second tick runs that wait down, while level ends,
 * rewarded videos and purchases can end, restart or lengthen it. They share state, dtCooldown and
 * the counters in the saved AdData. TryStartInterstitialFlow refuses without a tenure, so
 * ResetOnNewSession has to run first.
 */
#include "services/ads/interstitial_ad_handler.h"

#include "app/g.h"
#include "app/game_support.h"
#include "data/config/game_config.h"
#include "data/save/user_data.h"
#include "framework/time_manager.h"
#include "meta/saga/saga_map_service.h"
#include "services/ads/ads_handler.h"
#include "services/tracking/tracking_handler.h"
#include "simulation/level/level_data_storage.h"
#include "ui/lobby/popup_auto_surface_manager.h"

namespace {

const InterstitialConfig& Config() { return G::gameConfig->adsConfig.interstitial(); }

AdData& Ads() { return G::userData->AdData; }

int MaxUnlockedLevel() { return G::sagaMapService->GetMaxTotalUnlockedLevel(); }

}  // namespace

// One step a second, however many frames it took; the rolling day is looked at in every state.
void InterstitialAdHandler::DoTick(float dtTime) {
  // At most one step runs per call and the rest is kept: a frame of 3.5 seconds leaves 2.5, which
  // the next two calls work off.
  dtBuff += dtTime;
  if (dtBuff < 1) return;
  dtBuff -= 1;
  // The timer also runs while waiting for levels, so that state ends by time or by level attempts,
  // whichever comes first.
  if (state == WaitingForLevels || state == CoolingDown) TickCooldown();
  CheckAdsReset();
}

void InterstitialAdHandler::TickCooldown() {
  dtCooldown -= 1;
  if (dtCooldown <= 0) state = Ready;
  // The extras run down beside the main wait because CalculateInterstitialCooldown replaces
  // dtCooldown and adds them again. Of a 60 second push, 40 are left to add after 20 ticks.
  rvExtraCooldown = std::max(0.0f, rvExtraCooldown - 1);
  iapExtraCooldown = std::max(0.0f, iapExtraCooldown - 1);
}

void InterstitialAdHandler::ResetOnNewSession() {
  levelAttempt = 0;
  dtCooldown = 0;
  AdData& ads = Ads();
  // Saves from before the fourth day of the ring hold three.
  if (ads.RewardedAdsIn3Day.size() == 3) ads.RewardedAdsIn3Day.push_back(0);
  // Counted up before the reset check, which sets it to 1 on a new rolling day. The other way
  // round, the day's first session would be number 2 and miss its own S1 rules.
  ++ads.InterstitialSessionNumber;
  CheckAdsReset();

  // A player who is still locked stays Inactive for now; OnLevelEnded can unlock them later in the
  // same session.
  state = Inactive;
  tenure = GetInterstitialTenureConfig();
  if (!IsInterstitialAdUnlocked()) return;
  state = WaitingForLevels;
  ads.InterstitialUnlocked = true;
  SetAdOfferLevelCooldown();
  // Run again although CheckAdsReset may have done it, because that call came before the tenure
  // was chosen for this session.
  CheckInterstitialExclusion();
  if (tenure)
    dtCooldown = static_cast<float>(ads.InterstitialSessionNumber == 1 ? tenure->toShowS1TimeInSeconds
                                                                       : tenure->toShowSXTimeInSeconds);
}

// A player away for many days comes back to the next day only: one call moves the ring one slot.
void InterstitialAdHandler::CheckAdsReset() {
  AdData& ads = Ads();
  const int64_t now = G::time->NowUnixTimeStamp();
  nextReset = ads.InterstitialCycleStart + G::gameConfig->generalConfig.rollingDayInSeconds;
  // A cycle start of 0 means that no rolling day has begun, so the first call starts one at once.
  if (ads.InterstitialCycleStart != 0 && nextReset >= now) return;
  ads.InterstitialCycleStart = now;
  ads.RewardedAdsInDay = 0;
  ads.InterstitialSessionNumber = 1;
  ads.InterstitialExtraCooldown = 0;
  const int days = static_cast<int>(ads.RewardedAdsIn3Day.size());
  // An empty ring has no slot to move to, and the modulo below would divide by zero.
  if (days == 0) return CheckInterstitialExclusion();
  // Today's slot moves on and the one after it is emptied, so four slots hold today and the two
  // days before. From index 3 today becomes slot 0, slot 1 is cleared, and slots 2 and 3 keep the
  // earlier days.
  ads.RewardedAdsDayIndex = (ads.RewardedAdsDayIndex + 1) % days;
  ads.RewardedAdsIn3Day.at((ads.RewardedAdsDayIndex + 1) % days) = 0;
  CheckInterstitialExclusion();
}

void InterstitialAdHandler::OnLevelEnded(bool victory) {
  --offerLevelCooldown;
  AdData& ads = Ads();
  if (ads.InterstitialUnlocked && tenure) {
    if (state == WaitingForLevels) {
      ++levelAttempt;
      const int needed =
          ads.InterstitialSessionNumber == 1 ? tenure->toShowS1LevelAttempt : tenure->toShowSXLevelAttempt;
      if (levelAttempt >= needed) state = Ready;
    } else if (state == CoolingDown && !victory) {
      // A loss during the wait starts it afresh with the lose base, whatever was left of it.
      CalculateInterstitialCooldown(true);
    }
  }
  if (IsInterstitialAdUnlocked()) {
    if (!ads.InterstitialUnlocked || state == Inactive) {
      // Unlocked in mid-session. The wait may already be above 0, since a rewarded video or
      // purchase adds to it even while Inactive, when no tick runs it down.
      state = dtCooldown > 0 ? CoolingDown : Ready;
      ads.InterstitialUnlocked = true;
    }
    CheckInterstitialExclusion();
  }
  if (victory) TryStartInterstitialFlow("CompleteLevel", [] {});
}

bool InterstitialAdHandler::TryStartInterstitialFlow(const std::string& placement, std::function<void()> callback) {
  AdData& ads = Ads();
  if (!ads.InterstitialUnlocked || IsTemporaryNoAdsActive() || interstitialExcluded || !tenure) return false;
  if (G::levelDataStorage && G::levelDataStorage->isTLSSaga &&
      G::userData->timeLimitedSpaData.currentLevel < G::gameConfig->adsConfig.timeLimitedSpaShowInterstitialMinLevel)
    return false;
  if (!G::gameSupport->adsHandler->IsAdsAvailable(AdsType::Interstitial) || state != Ready) return false;
  // Checked last: the reminder for expired no-ads takes this advert's place.
  if (ShouldShowTemporaryNoAdsOfferExpired()) return false;

  G::gameSupport->adsHandler->ShowInterstitial(placement, std::move(callback));
  // Set before the calculation below, which does nothing in any other state.
  state = CoolingDown;
  ++ads.InterstitialAdsTotal;
  // Grows with each advert up to the maximum and returns to 0 on a new rolling day. With an
  // increment of 30 and a maximum of 100, successive adverts add 30, 60, 90 and 100. It has to
  // grow before the calculation that includes it.
  ads.InterstitialExtraCooldown =
      std::min(ads.InterstitialExtraCooldown + tenure->cooldownIncrementInSeconds, tenure->cooldownIncrementMax);
  CalculateInterstitialCooldown(false);
  G::popupAutoSurfaceManager->SetTriggerAutoSurface(AutoSurfaceSource::Interstitial);
  return true;
}

// Rewarded videos and purchases push the next interstitial back, each by its own amount and only while what is left
// of the wait is short enough; either way a ready interstitial waits again.
void InterstitialAdHandler::PushBackNextInterstitial(Seconds seconds, Seconds whileAtMost, float& pushedBy) {
  // With a ceiling of 120 and a push of 60, a wait of 100 becomes 160, and a second video then
  // adds nothing.
  if (tenure && dtCooldown <= static_cast<float>((*tenure).*whileAtMost)) {
    pushedBy += static_cast<float>((*tenure).*seconds);
    dtCooldown += static_cast<float>((*tenure).*seconds);
  }
  if (Ads().InterstitialUnlocked && state == Ready) state = CoolingDown;
}

void InterstitialAdHandler::AddInterstitialCooldown() {
  PushBackNextInterstitial(&InterstitialTenureConfig::rvExtraCooldownAfterRVInSeconds,
                           &InterstitialTenureConfig::rvExtraMax, rvExtraCooldown);
}

void InterstitialAdHandler::AddIAPInterstitialCooldown() {
  PushBackNextInterstitial(&InterstitialTenureConfig::iapExtraCooldownInSeconds, &InterstitialTenureConfig::iapExtraMax,
                           iapExtraCooldown);
}

void InterstitialAdHandler::OnIAPPurchased() {
  AddIAPInterstitialCooldown();
  CheckInterstitialExclusion();
}

// Worked out afresh each time, so that a new rolling day can lift it.
void InterstitialAdHandler::CheckInterstitialExclusion() {
  const AdData& ads = Ads();
  const auto rules = tenure ? tenure : GetInterstitialTenureConfig();
  int threeDays = 0;
  // The sum spans three days although the ring has four slots, because CheckAdsReset keeps the
  // slot after today's empty.
  for (const int32_t count : ads.RewardedAdsIn3Day) threeDays += count;
  const bool whale = rules && (ads.RewardedAdsInDay >= rules->rvWhaleCount1Day || threeDays >= rules->rvWhaleCount3Day);
  const bool spent = rules && G::userData->IapData.currentLTV >= rules->ltvStop;
  interstitialExcluded = whale || ads.NoAds || spent;
}

std::optional<InterstitialTenureConfig> InterstitialAdHandler::GetInterstitialTenureConfig() const {
  const int64_t age = G::time->NowUnixTimeStamp() - G::gameSupport->trackingHandler->trackingData->installTime;
  for (const InterstitialTenureConfig& candidate : Config().tenures) {
    // The first tenure that reaches the player's age wins, so the list must be sorted by rising
    // maximum. With maxima of 100 and 500, an age of 200 takes the second.
    if (candidate.maxTenureInSeconds >= age) return candidate;
  }
  return std::nullopt;
}

bool InterstitialAdHandler::IsInterstitialAdUnlocked() const {
  const InterstitialConfig& config = Config();
  return G::gameSupport->trackingHandler->trackingData->sessionNumberByTime >= config.unlockSessionNumber &&
         MaxUnlockedLevel() >= config.unlockLevel;
}

void InterstitialAdHandler::SetAdOfferLevelCooldown() {
  const InterstitialConfig& config = Config();
  // The number of level ends for which CanShowAdsOffer keeps an already seen offer hidden.
  offerLevelCooldown =
      MaxUnlockedLevel() < config.adsOfferMarginLevel ? config.adsOfferLevelBefore : config.adsOfferLevelAfter;
}

void InterstitialAdHandler::SetInterstitialConfigSegment() {
  AdData& ads = Ads();
  ads.interstitialSegment = 0;
  for (const InterstitialCountryConfig& country : G::gameConfig->adsConfig.interstitialCountryConfigs) {
    // The search goes on after a match, so a country listed twice takes the last entry; one that
    // is not listed keeps segment 0.
    if (std::ranges::count(country.countries, ads.networkCountryCode) > 0)
      ads.interstitialSegment = country.interstitialSegmentIndex;
  }
}

void InterstitialAdHandler::CalculateInterstitialCooldown(bool afterLoseLevel) {
  if (state != CoolingDown || !tenure) return;
  const AdData& ads = Ads();
  const int32_t base = afterLoseLevel ? tenure->loseCooldownInSeconds : tenure->winCooldownInSeconds;
  const int32_t engager =
      ads.RewardedAdsInDay >= tenure->rvEngagerCount ? tenure->rvEngagerExtraCooldownAfterWinLoseInSeconds : 0;
  // Replaces the wait instead of adding to it. A win base of 120, an increment of 30, no engager
  // extra and 40 seconds left of a video's push give 190.
  dtCooldown = static_cast<float>(base + ads.InterstitialExtraCooldown + engager) + rvExtraCooldown + iapExtraCooldown;
}
