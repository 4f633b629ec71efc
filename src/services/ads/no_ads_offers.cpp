// The no-ads offers: temporary no-ads and its reminder when it runs out, the permanent product, and the progressive
// offer that walks through timed steps, each showing another tier.
#include "app/g.h"
#include "app/game_support.h"
#include "app/network_service.h"
#include "app/signals/f.h"
#include "commerce/currency/currency_display_data.h"
#include "commerce/store/commerce_service.h"
#include "commerce/store/iap_handler.h"
#include "commerce/store/iap_source_reason.h"
#include "data/config/game_config.h"
#include "data/save/iap_data.h"
#include "data/save/user_data.h"
#include "engine/core/text.h"
#include "framework/copy/copy_manager.h"
#include "framework/time_manager.h"
#include "framework/util/time_texts.h"
#include "framework/zoq.h"
#include "meta/saga/saga_map_service.h"
#include "offers/no_ads/ads_offer_view_data.h"
#include "offers/offer_handler.h"
#include "offers/special_offer_data.h"
#include "offers/special_offer_service.h"
#include "services/ads/ads_handler.h"
#include "services/ads/interstitial_ad_handler.h"
#include "ui/popups/no_internet_reason.h"

namespace {

constexpr int64_t kSecondsPerDay = 86400;
// 25 hours. The status text adds one to the whole units, so 89999 seconds still reads 25 hours and
// 90000 reads 2 days.
constexpr int64_t kDayFormatFromSeconds = 90000;
// Two hours, for the same reason: 7199 seconds reads 120 minutes and 7200 reads 3 hours.
constexpr int64_t kHourFormatFromSeconds = 7200;
// Players who come from an older build than this start the progressive offer at its second step.
constexpr const char* kProgressiveOfferVersion = "1.1.21";

AdData& Ads() { return G::userData->AdData; }

DateTime Now() { return G::time->NowDateTime(); }

// Takes ticks, as both no-ads expiry fields in the save hold them, not Unix seconds. The result is
// negative once the moment has passed.
double SecondsUntil(int64_t ticks) { return (DateTime{ticks} - Now()).TotalSeconds(); }

// Compares dotted versions number by number; a missing number counts as 0.
bool IsVersionLower(std::string_view version, std::string_view than) {
  const auto numbers = [](std::string_view text) {
    std::vector<int> parts;
    for (const std::string& part : Split(text, '.')) {
      int value = 0;
      // Characters other than digits are skipped, so "21b" counts as 21. The cast is needed
      // because isdigit is undefined for a negative char.
      for (const char c : part) value = std::isdigit(static_cast<unsigned char>(c)) ? value * 10 + (c - '0') : value;
      parts.push_back(value);
    }
    return parts;
  };
  std::vector<int> a = numbers(version), b = numbers(than);
  const size_t length = std::max(a.size(), b.size());
  // Both lists are padded with zeros first, since the vector comparison would otherwise call 1.1
  // lower than 1.1.0. Comparing numbers puts 1.1.9 below 1.1.21, which a comparison of the texts
  // would not.
  a.resize(length);
  b.resize(length);
  return a < b;
}

}  // namespace

void InterstitialAdHandler::DoInitialize() {
  // The offer methods below read this copy, so they depend on this call, and a configuration
  // loaded later has no effect on them until it runs again.
  progressiveNoAdsConfig = G::gameConfig->progressiveNoAdsConfig;
  const std::string& previous = G::lastCachedVersion;
  // An empty previous version gives nothing to compare, so such a player's step is left alone.
  if (G::userData->updateUser && !previous.empty() && IsVersionLower(previous, kProgressiveOfferVersion))
    Ads().ProgressiveNoAdsIndex = 1;
}

bool InterstitialAdHandler::IsTemporaryNoAdsActive() const { return Now().ticks < Ads().TemporaryNoAdsExpiredTime; }

double InterstitialAdHandler::GetTemporaryNoAdsTimeLeftSec() const {
  return IsTemporaryNoAdsActive() ? SecondsUntil(Ads().TemporaryNoAdsExpiredTime) : 0;
}

bool InterstitialAdHandler::ShouldShowTemporaryNoAdsOffer() const {
  // With no temporary no-ads running the time left is 0, so the offer shows both then and shortly
  // before a running one ends.
  return !Ads().NoAds &&
         GetTemporaryNoAdsTimeLeftSec() <= G::gameConfig->adsConfig.temporaryNoAdsShowOfferMinDurationSec;
}

// While this holds, interstitials wait for the reminder, which then plays one of its own.
bool InterstitialAdHandler::ShouldShowTemporaryNoAdsOfferExpired() const {
  // These are conditions under which an ordinary interstitial could play. Until the saved reminder
  // flag is cleared, TryStartInterstitialFlow keeps returning false whenever they hold.
  return Ads().ShouldShowTemporaryNoAdsExpiredReminder && GetTemporaryNoAdsTimeLeftSec() <= 0 &&
         G::gameSupport->adsHandler->IsAdsAvailable(AdsType::Interstitial) && !interstitialExcluded && state == Ready;
}

std::string InterstitialAdHandler::GetTemporaryNoAdsStatusText() const {
  CopyManager& copy = *Zoq::Copy();
  // The permanent purchase is asked first, so it hides whatever is left of a temporary one.
  if (Ads().NoAds) return copy.GetCopy("HUD_NoAdsPremium_Active_Desc");
  if (!IsTemporaryNoAdsActive()) return copy.GetCopy("HUD_NoAdsPremium_Inactive_Desc");
  const auto seconds = static_cast<int64_t>(GetTemporaryNoAdsTimeLeftSec());
  if (seconds >= kDayFormatFromSeconds)
    return CopyUtil::Format(copy.GetCopy("HUD_NoAdsPremium_Day"), "0", seconds / kSecondsPerDay + 1);
  if (seconds >= kHourFormatFromSeconds)
    return CopyUtil::Format(copy.GetCopy("HUD_NoAdsPremium_Hour"), "0", seconds / 3600 + 1);
  // One is added to the whole units so that the last minute reads 1 and not 0; 100 seconds reads
  // 2.
  return CopyUtil::Format(copy.GetCopy("HUD_NoAdsPremium_Minute"), "0", seconds / 60 + 1);
}

bool InterstitialAdHandler::IsInterstitialAdOfferUnlocked() const {
  // The offer waits for the first interstitial, which TryStartInterstitialFlow counts, so nobody
  // is offered relief from adverts they have not met.
  return Ads().InterstitialAdsTotal > 0 &&
         G::sagaMapService->GetMaxTotalUnlockedLevel() >= G::gameConfig->adsConfig.interstitial().unlockNoAdsOffer;
}

bool InterstitialAdHandler::IsAdsOfferActive() const {
  return !Ads().NoAds && Ads().InterstitialUnlocked && IsInterstitialAdOfferUnlocked();
}

bool InterstitialAdHandler::CanShowAdsOffer() const {
  // An offer not seen yet ignores the level count. Once seen, with a count of 3, it comes back
  // after the third level end, as OnLevelEnded takes one off each time.
  return IsAdsOfferActive() && ShouldShowTemporaryNoAdsOffer() && !(Ads().AdsOfferSeen && offerLevelCooldown > 0);
}

void InterstitialAdHandler::SetAdsOfferSeen() { Ads().AdsOfferSeen = true; }

bool InterstitialAdHandler::ShouldShowCloseConfirmation() const {
  // Stored in Unix seconds, unlike the expiry fields, which hold ticks; hence the conversion.
  const DateTime confirmed = ToDateTime(Ads().AdsOfferLastConfirmation);
  return Now() > confirmed.AddSeconds(G::gameConfig->adsConfig.interstitial().closeConfirmationCooldownSeconds);
}

void InterstitialAdHandler::SetCloseConfirmationCooldown() {
  Ads().AdsOfferLastConfirmation = G::time->NowUnixTimeStamp();
}

std::optional<AdsOfferViewData> InterstitialAdHandler::GetAdsOfferViewData(bool autoOpen) const {
  AdsOfferViewData view{.AutoOpened = autoOpen};
  SpecialOfferData offer;
  if (progressiveNoAdsConfig.useProgressiveSystem) {
    if (!G::specialOfferService->GetActiveOfferByOfferType(OccasionType::ProgressiveNoAds, offer)) return std::nullopt;
    // A step index past the configured steps has no tier to show.
    const auto step = GetProgressiveOfferProgressionConfig();
    if (!step) return std::nullopt;
    // Only the progressive system picks a tier here; a temporary offer keeps the view's default
    // index.
    view.TierIndex = step->tierIndex;
    view.ShowTimer = step->showTimer;
    view.ShowDiscountTagNum = step->showDiscountTagNum;
  } else if (!G::specialOfferService->GetActiveOfferByOfferType(OccasionType::TemporaryNoAds, offer)) {
    return std::nullopt;
  }
  // The index may come from the configuration while the tiers belong to the active offer, so the
  // two need not agree.
  if (view.TierIndex < 0 || view.TierIndex >= std::ssize(offer.Tiers)) return std::nullopt;
  const OfferTierData& tier = offer.Tiers[view.TierIndex];
  const CurrencyDisplayStyle style{.SagaMapId = G::sagaMapService->sagaMapId};
  std::vector<CurrencyDisplayData> rewards = ConvertContainersToDisplay(tier.Containers, style);
  // Asked before the permanent token is taken out: a tier without any reward gives no view, but
  // one that holds nothing except that token still gives a view with an empty reward list.
  if (rewards.empty()) return std::nullopt;
  std::erase_if(rewards,
                [](const CurrencyDisplayData& reward) { return reward.Currency.type == CurrencyType::NoAdsToken; });
  view.Rewards = std::move(rewards);
  view.Discount = tier.Discount;
  view.OfferId = offer.OfferId;
  view.ProductId = tier.ProductId;
  return view;
}

std::string InterstitialAdHandler::GetAdsOfferPrice(const std::string& productId) const {
  const IAPHandler& store = *G::gameSupport->iapHandler;
  // An unopened store and a product it does not list both show the loading text.
  const IAPDataItem* item = store.iapInitialized ? store.GetIAP(productId) : nullptr;
  return item ? item->normalPrice : "Loading...";
}

OfferOldPriceView::ViewData InterstitialAdHandler::GetOldPriceView(const std::string& productId,
                                                                   double discount) const {
  return G::offerHandler->GetOldPriceView(productId, discount, progressiveNoAdsConfig.useProgressiveSystem);
}

// The window closes itself once the purchase with the no-ads source has been handled.
void InterstitialAdHandler::TryAdsOfferPurchase(int64_t offerId, int tier) {
  if (!G::networkService->HasConnection() || !G::internetAvailable) {
    F::OpenNoInternet(NoInternetReason::NoInternet, "", {}, "TryAdsOfferPurchase");
    return;
  }
  SpecialOfferData offer;
  // Looked up again by its id, because the offer may have ended or no-ads may have been bought
  // since the view was built.
  if (Ads().NoAds || !G::specialOfferService->GetActiveOfferById(offerId, offer)) return;
  std::string product;
  std::vector<CurrencyItems> items;
  if (tier >= 0 && tier < std::ssize(offer.Tiers)) {
    product = offer.Tiers[tier].ProductId;
    OfferHandler::ConvertItems(offer.Tiers[tier].Containers, items);
  }
  // Filled in before the purchase starts, so that the offer, tier and items are already on record
  // while the store is at work.
  G::userData->IapData.CurrentOfferPurchase = {
      .OfferId = offerId, .ProductId = product, .Items = std::move(items), .Tier = tier};
  const auto target = G::commerceService->GetCommerceTarget(product);
  // A product that the store does not sell leaves no purchase under way.
  if (!target) {
    G::userData->IapData.CurrentOfferPurchase = {};
    return;
  }
  G::commerceService->TryPurchase({*target, CurrencyOperationContext::Iap(product)}, IapSourceReason::NoAds());
}

void InterstitialAdHandler::ResetProgressiveOfferFlow() {
  if (!progressiveNoAdsConfig.useProgressiveSystem || progressiveNoAdsConfig.progressionConfigs.empty()) return;
  AdData& ads = Ads();
  ads.ProgressiveNoAdsIndex = 0;
  // The first step gets its whole duration, counted from now.
  ads.ProgressiveNoAdsExpiredTime =
      Now().AddSeconds(progressiveNoAdsConfig.progressionConfigs.front().durationSec).ticks;
}

void InterstitialAdHandler::OnProgressiveOfferExpired() {
  const auto& steps = progressiveNoAdsConfig.progressionConfigs;
  if (!progressiveNoAdsConfig.useProgressiveSystem || steps.empty()) return;
  AdData& ads = Ads();
  // A damaged save's step outside the steps starts them again.
  const int32_t next = ads.ProgressiveNoAdsIndex + 1;
  // With three steps, 0 goes to 1 and 1 to 2. A saved -5 gives -4, which is below 1 and becomes 0,
  // so the lookup below stays in range.
  ads.ProgressiveNoAdsIndex = next < 1 || next >= std::ssize(steps) ? 0 : next;
  // Counted from now and not from the old expiry, so a player who was away for several durations
  // moves one step and sees all of it.
  ads.ProgressiveNoAdsExpiredTime = Now().AddSeconds(steps.at(ads.ProgressiveNoAdsIndex).durationSec).ticks;
}

// One step a call. The last step, once reached, stays until a temporary no-ads purchase starts again.
void InterstitialAdHandler::CheckProgressiveOfferTimer() {
  const auto& steps = progressiveNoAdsConfig.progressionConfigs;
  const AdData& ads = Ads();
  // The size is signed, so an empty list gives -1 and index 0 already stops here, as it does with
  // a single step. The step also stands still while temporary no-ads runs.
  if (!progressiveNoAdsConfig.useProgressiveSystem || !IsInterstitialAdUnlocked() || IsTemporaryNoAdsActive() ||
      ads.NoAds || ads.ProgressiveNoAdsIndex >= std::ssize(steps) - 1)
    return;
  // An expiry below 1 is taken as a flow that has not started, so the first step gets its time
  // before the check below could skip it.
  if (ads.ProgressiveNoAdsExpiredTime < 1) ResetProgressiveOfferFlow();
  if (Now().ticks >= ads.ProgressiveNoAdsExpiredTime) OnProgressiveOfferExpired();
}

std::optional<NoAdsProgressionViewConfig> InterstitialAdHandler::GetProgressiveOfferProgressionConfig() const {
  // The renewal view goes before the current step, whose index is left as it was for later.
  if (ShouldShowProgressiveOfferRenewalReminder()) return progressiveNoAdsConfig.renewalViewConfig;
  const int index = Ads().ProgressiveNoAdsIndex;
  const auto& steps = progressiveNoAdsConfig.progressionConfigs;
  if (index < 0 || index >= std::ssize(steps)) return std::nullopt;
  return steps[index];
}

bool InterstitialAdHandler::ShouldShowProgressiveOfferRenewalReminder() const {
  // The view's duration serves as a threshold here, not as a step's length: with 86400 the
  // reminder covers the last day of the temporary no-ads.
  return progressiveNoAdsConfig.useProgressiveSystem && IsTemporaryNoAdsActive() && !Ads().NoAds &&
         GetTemporaryNoAdsTimeLeftSec() <= progressiveNoAdsConfig.renewalViewConfig.durationSec;
}

double InterstitialAdHandler::GetProgressiveOfferTimeLeftSec() const {
  // Not held at 0: it goes negative after the expiry and stays so on the last step, which
  // CheckProgressiveOfferTimer no longer moves.
  return SecondsUntil(Ads().ProgressiveNoAdsExpiredTime);
}

std::string InterstitialAdHandler::GetProgressiveOfferTimerText() const {
  return ToPrettySimpleTime(DateTime{Ads().ProgressiveNoAdsExpiredTime} - Now());
}

std::string InterstitialAdHandler::GetProgressiveRenewalOfferDurationAmountText(const PlayerCurrency& currency) const {
  SpecialOfferData offer;
  const auto& steps = progressiveNoAdsConfig.progressionConfigs;
  if (!G::specialOfferService->GetActiveOfferByOfferType(OccasionType::ProgressiveNoAds, offer) || steps.empty())
    return {};
  // The base is the no-ads time in the first step's tier, in seconds, and the rest of the given
  // amount is shown as a bonus. With a base of 604800 and an amount of 777600 the text gets 7 and
  // 2 days. Without such a token the base stays 0 and everything counts as bonus.
  int64_t base = 0;
  const int tier = steps.front().tierIndex;
  if (tier >= 0 && tier < std::ssize(offer.Tiers) && !offer.Tiers[tier].Containers.empty()) {
    for (const PlayerCurrency& item : offer.Tiers[tier].Containers.front().Items) {
      if (item.type != CurrencyType::TemporaryNoAdsToken) continue;
      base = item.count;
      break;
    }
  }
  const std::string copy = Zoq::Copy()->GetCopy("Popup_IAP_NoAdsPremium_Bonus_Day_Desc");
  // The two placeholders are filled one after the other. Both divisions drop part days.
  return CopyUtil::Format(CopyUtil::Format(copy, "0", base / kSecondsPerDay), "1",
                          (currency.count - base) / kSecondsPerDay);
}
