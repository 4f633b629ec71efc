// The advert tab: the banner, interstitials and rewarded videos driven by hand, the reasons an interstitial would or
// would not show, the no-ads entitlements, and the cooldown of each kind of rewarded video ended at will.
#include "app/g.h"
#include "app/game_support.h"
#include "app/signals/f.h"
#include "commerce/currency/currency_operation_context.h"
#include "commerce/currency/player_currency_service.h"
#include "data/config/game_config.h"
#include "data/save/user_data.h"
#include "debug/debug_handler.h"
#include "debug/debug_manager.h"
#include "debug/tabs/debug_tab_text.h"
#include "framework/time_manager.h"
#include "framework/zoq.h"
#include "offers/no_ads/ads_offer_view_data.h"
#include "services/ads/ad_for_reward_window.h"
#include "services/ads/ads_handler.h"
#include "services/ads/interstitial_ad_handler.h"
#include "services/ads/rewarded_ad_handler.h"
#include "services/tracking/tracking_handler.h"
#include "ui/hub/ui_root.h"
#include "ui/lobby/lobby_ui.h"

using DebugTabText::TrueOrFalse;

namespace {

const std::string kTab = "ADS";
// A skipped cooldown still ends a little later, so that the developer sees the button come back.
constexpr int64_t kCooldownSkipSeconds = 10;
// 30 days of 86400 seconds: 30 * 86400 = 2592000.
constexpr int64_t kThirtyDaysInSeconds = 2592000;

AdsHandler& Ads() { return *G::gameSupport->adsHandler; }
// A reference into the live configuration, not a copy: what the tab writes through it is what the
// game's other readers of G::gameConfig see.
RVConfig& Rv() { return G::gameConfig->adsConfig.rv; }
int64_t NowUnix() { return G::time->NowUnixTimeStamp(); }

// Gives the currency through the game's own service, marked with the debug context. The result of
// the attempt is not looked at, so a refused deposit goes unreported here.
void Deposit(PlayerCurrency currency) {
  G::playerCurrencyService->TryDeposit(currency, CurrencyOperationContext::Debug());
}

// Moves the timestamp instead of clearing it. With the time at 1000 and a cooldown of 300, the
// ordinary case stores 710, so that adding the cooldown gives 1010, ten seconds from now. Once the
// daily limit is reached, 1010 itself is stored, with no cooldown taken off.
void SkipCooldown(RewardedAdType type, int32_t cooldownSeconds) {
  // Taken by reference, so the assignment below changes the handler's record and not a copy.
  AdTypeData& data = G::rewardedAdHandler->SavedRecord(type);
  data.AdLimitReachedTimestamp = G::rewardedAdHandler->DailyLimitReached(data)
                                     ? NowUnix() + kCooldownSkipSeconds
                                     : NowUnix() + kCooldownSkipSeconds - cooldownSeconds;
}

// The words shown differ from the enum's: WaitingForLevels reads "CheckReady" and Ready reads
// "ShouldShow". A state outside the three cases reads "Locked".
std::string InterstitialStateName(int32_t state) {
  switch (state) {
    case InterstitialAdHandler::WaitingForLevels: return "CheckReady";
    case InterstitialAdHandler::CoolingDown: return "Cooldown";
    case InterstitialAdHandler::Ready: return "ShouldShow";
    default: return "Locked";
  }
}

// Gathers the handler's state and the saved advert data into one text, reading both afresh on each
// call and changing neither. The arguments must stay in the order of the placeholders, since they
// are matched by position.
std::string InterstitialReport() {
  const InterstitialAdHandler& handler = *G::interstitialAdHandler;
  const AdData& ads = G::userData->AdData;
  // There may be no tenure configuration; its id is then left blank.
  const auto tenure = handler.GetInterstitialTenureConfig();
  const std::vector<int32_t>& days = ads.RewardedAdsIn3Day;
  // The list may hold fewer than the four entries printed: with {2, 1} the report shows [2 1 0 0]
  // and does not read past the end.
  const auto day = [&days](size_t i) { return i < days.size() ? days[i] : 0; };
  return fmt::format(
      "Level attempt: {}\nCooldown second : {}\nTenureId : {}\nSession Number: {}\nHas purchased No Ads : {}\n"
      "Has purchased Temporary No Ads : {}, Expired Time : {}\nState : {}\nWatched video in a day {}\n"
      "Watched video in 3 day [{} {} {} {}]\nInterstitial excluded {}",
      handler.levelAttempt, std::max(0.0f, handler.dtCooldown), tenure ? tenure->tenureId : std::string(),
      ads.InterstitialSessionNumber, TrueOrFalse(ads.NoAds), TrueOrFalse(handler.IsTemporaryNoAdsActive()),
      DateTime{ads.TemporaryNoAdsExpiredTime}.ToIso(), InterstitialStateName(handler.state), ads.RewardedAdsInDay,
      day(0), day(1), day(2), day(3), TrueOrFalse(handler.interstitialExcluded));
}

// Counts from the saved timestamp plus the configured cooldown down to the present. The figure is
// not held at zero: with a timestamp of 1000, a cooldown of 300 and the time at 1310 it shows
// "-10s".
std::string DoubleCashCooldownLeft() {
  const AdTypeData data = G::rewardedAdHandler->GetAdTypeData(RewardedAdType::DoubleReward);
  const DateTime end =
      DateTime::FromUnixSeconds(data.AdLimitReachedTimestamp).AddSeconds(Rv().doubleRewardCooldownInSec);
  return fmt::format("{:.0f}s", (end - G::time->NowDateTime()).TotalSeconds());
}

}  // namespace

// Adds the tab's rows in order. Their callbacks reach the services through globals at the time of
// use, so those need not be ready now; the ones that capture this need the handler to outlive the
// tab.
void DebugHandler::InitAdsTab() {
  DebugManager* debug = Zoq::Debug();
  debug->AddButton(
      "Toggle Banner", "DEBUGToggleBanner",
      [this] {
        // The flag flips first, so the banner is given the new state; the flag records what was
        // last asked for, not whether a banner is on screen.
        DEBUGShowBanner = !DEBUGShowBanner;
        Ads().SetBannerVisibility(DEBUGShowBanner);
      },
      kTab);
  debug->AddInspector(
      "Banner Loaded", "DEBUGIsBannerLoaded", [] { return TrueOrFalse(Ads().IsAdsAvailable(AdsType::Banner)); }, kTab);
  // Flips the handler's own switch and shows nothing. It gates the "Show Interstitial" button
  // below.
  debug->AddButton(
      "Toggle Interstitial", "DEBUGToggleInterstitial",
      [this] { DEBUGShouldShowInterstitial = !DEBUGShouldShowInterstitial; }, kTab);
  debug->AddButton(
      "Show Interstitial", "DEBUGShowInterstitial",
      [this] {
        if (!DEBUGShouldShowInterstitial) return;
        Ads().ShowInterstitial("Debug", [] {});
        // Counted as soon as the advert is asked for, without waiting for the callback.
        ++G::userData->AdData.InterstitialAdsTotal;
      },
      kTab);
  debug->AddInspector(
      "Should Show Interstitial", "DEBUGIsShouldShowInterstitial",
      [this] { return TrueOrFalse(DEBUGShouldShowInterstitial); }, kTab);
  debug->AddInspector(
      "Interstitial Loaded", "DEBUGIsInterstitialLoaded",
      [] { return TrueOrFalse(Ads().IsAdsAvailable(AdsType::Interstitial)); }, kTab);
  // All three callbacks are empty, so watching the video through this button gives no reward from
  // here.
  debug->AddButton(
      "Show Rewarded Video", "DEBUGShowRewardedVideo",
      [] { Ads().ShowRewardedVideo(RewardedAdType::DoubleReward, [] {}, [] {}, [] {}); }, kTab);
  debug->AddButton(
      "Show RV Tracking", "DEBUGShowRewardedVideoTracking",
      [] {
        // The second callback alone does something: it sends a collect event for one coin to
        // tracking. The coin is named in the event and is not deposited here.
        Ads().ShowRewardedVideo(
            RewardedAdType::DoubleReward, [] {},
            [] {
              G::gameSupport->trackingHandler->TrackRewardVideoCollect(RewardedAdType::FreeCash,
                                                                       {PlayerCurrency::Coins(1)});
            },
            [] {});
      },
      kTab);
  debug->AddInspector(
      "RewardedVideo Loaded", "DEBUGIsRewardedVideoLoaded",
      [] { return TrueOrFalse(Ads().IsAdsAvailable(AdsType::RewardedVideo)); }, kTab);
  debug->AddButton("Toggle Skip ADS", "DEBUGToggleSkipVideo", [] { Ads().ToggleSkipVideo(); }, kTab);
  debug->AddInspector("Skip Video Ads", "DEBUGIsSkipVideo", [] { return TrueOrFalse(Ads().skipVideo); }, kTab);
  // The function itself is handed over, so the report is built when the inspector asks for it.
  debug->AddInspector("Interstitial Condition", "DEBUGInterstitialCondition", InterstitialReport, kTab);
  debug->AddButton(
      "Get No Ads", "DEBUGGetNoAds", [] { Deposit(PlayerCurrency(CurrencyType::NoAdsToken, 1, 0)); }, kTab);
  // Clears the saved flag directly, whereas the button above goes through the currency service.
  debug->AddButton("Reset No Ads", "DEBUGResetNoAds", [] { G::userData->AdData.NoAds = false; }, kTab);
  debug->AddButton(
      "Reset Temporary No Ads", "DEBUGResetTemporaryNoAds", [] { G::userData->AdData.TemporaryNoAdsExpiredTime = 0; },
      kTab);
  // The first function keeps the typed number in the handler's field and the second applies it, so
  // typing alone changes no entitlement.
  debug->AddInputButton(
      "Set Temporary No Ads Time Sec",
      [this](const std::string& text) { DebugTabText::ReadNumber(text, DEBUGSetTemporaryNoAdsTimeSec); },
      [this] {
        // Stored in ticks, counted from the game's clock: 3600 sets the end one hour ahead. The
        // report above reads the field back in the same unit.
        G::userData->AdData.TemporaryNoAdsExpiredTime =
            G::time->NowDateTime().AddSeconds(DEBUGSetTemporaryNoAdsTimeSec).ticks;
      },
      DebugInputType::IntegerNumber, kTab, false);
  debug->AddInspector(
      "Current Progressive No Ads Offer Index", "DEBUGProgressiveNoAdsIndex",
      [] { return std::to_string(G::userData->AdData.ProgressiveNoAdsIndex); }, kTab);
  debug->AddButton(
      "Progress Progressive No Ads Offer Index", "DEBUGProgressProgressiveNoAdsIndex",
      [] { G::interstitialAdHandler->OnProgressiveOfferExpired(); }, kTab);
  // Changes the configuration in memory; nothing here writes it to storage.
  debug->AddInputButton(
      "Set Renewal Duration",
      [this](const std::string& text) { DebugTabText::ReadNumber(text, DEBUGprogNoAdsRenewalDuration); },
      [this] { G::gameConfig->progressiveNoAdsConfig.renewalViewConfig.durationSec = DEBUGprogNoAdsRenewalDuration; },
      DebugInputType::IntegerNumber, kTab, false);
  // The token's amount is a length of time in seconds, so this deposit stands for 30 days.
  debug->AddButton(
      "Simulate Buy No Ads", "DEBUGSimulateBuyNoAds",
      [] { Deposit(PlayerCurrency(CurrencyType::TemporaryNoAdsToken, kThirtyDaysInSeconds)); }, kTab);
  debug->AddButton(
      "Simulate Offer Expired", "DEBUGSimulateOfferExpired",
      [] {
        // The end is moved to the present before the handler is told, so the saved time agrees
        // with the expiry. This field takes Unix seconds, unlike TemporaryNoAdsExpiredTime, which
        // takes ticks.
        G::userData->AdData.ProgressiveNoAdsExpiredTime = NowUnix();
        G::interstitialAdHandler->OnProgressiveOfferExpired();
      },
      kTab);
  debug->AddButton(
      "Show No Ads Offer", "DEBUGShowNoAdsOffer",
      [] {
        // There may be no offer to show; the press then opens nothing.
        if (const auto viewData = G::interstitialAdHandler->GetAdsOfferViewData(false)) F::OpenAdsOfferPopup(*viewData);
      },
      kTab);
  debug->AddButton(
      "Progress Interstitial Session", "DEBUGProgressInterstitialSession",
      [] { G::userData->AdData.InterstitialCycleStart = 0; }, kTab);
  // Writes straight into the live configuration, so the countdown below and the double reward skip
  // both work with the new length at once.
  debug->AddInput(
      "Double Cash Ads Cooldown Set", "DEBUGDoubleCashCooldownInput",
      [](const std::string& text) { DebugTabText::ReadNumber(text, Rv().doubleRewardCooldownInSec); },
      "DEBUGDoubleCashCooldownValue", [] { return fmt::format("{}s", Rv().doubleRewardCooldownInSec); },
      DebugInputType::IntegerNumber, kTab, false);
  debug->AddInspector("Double Cash Cooldown", "DEBUGDoubleCashCooldownLeft", DoubleCashCooldownLeft, kTab);
  debug->AddButton(
      "Force Check Cooldown", "DEBUGForceCheckCooldown", [] { G::rewardedAdHandler->OnAppResume(); }, kTab);
  debug->AddButton(
      "Skip Free Gems Cooldown", "DEBUGSkipFreeGemsCooldown",
      [] {
        // Has a callback of its own, unlike the skips below, because the lobby's badge has to be
        // set again after the record changes. The lobby may not exist at the time, hence the
        // check.
        SkipCooldown(RewardedAdType::FreeGems, Rv().freeGemsCooldownInSec);
        if (G::lobbyUI) G::lobbyUI->SetFreeGemsBadge();
      },
      kTab);
  // Takes a pointer to the configuration's member and not its value, so the cooldown is read on
  // the press. If the double reward cooldown is set to 60 above, its skip then subtracts 60, not
  // the length in force when the tab was built.
  const auto skip = [debug](const std::string& label, const std::string& name, RewardedAdType type,
                            int32_t RVConfig::* cooldown) {
    debug->AddButton(label, name, [type, cooldown] { SkipCooldown(type, Rv().*cooldown); }, kTab);
  };
  skip("Skip Free Heart Cooldown", "DEBUGSkipFreeHeartCooldown", RewardedAdType::FreeEnergy,
       &RVConfig::freeEnergyCooldownInSec);
  skip("Skip Spinwheel RV Cooldown", "DEBUGSkipSpinwheelCooldown", RewardedAdType::LotteryWheel,
       &RVConfig::spinwheelCooldownInSec);
  // Acts on the same record and cooldown that "Double Cash Cooldown" displays.
  skip("Skip Level Double Reward Cooldown", "DEBUGSkipDoubleRewardCooldown", RewardedAdType::DoubleReward,
       &RVConfig::doubleRewardCooldownInSec);
  skip("Skip After Level RV Cooldown", "DEBUGSkipAfterLevelRewardCooldown", RewardedAdType::LevelReward,
       &RVConfig::afterLevelRewardCooldownInSec);
  skip("Skip TLS Pre Level RV Cooldown", "DEBUGSkipPreLevelExtraCooldown", RewardedAdType::FreePreLevelExtra,
       &RVConfig::freePreLevelExtraCooldownInSec);
  skip("Skip TLS Premium Manager Rent Cooldown", "DEBUGSkipPremiumManagerRentCooldown",
       RewardedAdType::PremiumManagerRent, &RVConfig::premiumManagerRentCooldownInSec);
  // Edits a global and not the advert configuration; the label shows its value as milliseconds.
  debug->AddInput(
      "Animation Delay", "DEBUGAnimationDelayInput",
      [](const std::string& text) { DebugTabText::ReadNumber(text, G::animationDelay); }, "DEBUGAnimationDelayValue",
      [] { return fmt::format("{}milliseconds", G::animationDelay); }, DebugInputType::IntegerNumber, kTab, false);
  debug->AddInspector(
      "Free Gems Pool", "DEBUGFreeGemsPool",
      [] { return DebugTabText::Joined(G::userData->AdData.currentFreeGemsRewardPool, ", "); }, kTab);
  // The window's Show is a task, so it is detached and the button returns while the window is
  // still open.
  debug->AddButton(
      "Show Free Cash RV Popup", "DEBUGShowFreeCashRVPopup",
      [] { Detach(G::uiRoot->AdForRewardWindow.GetWindow()->Show()); }, kTab);
}
