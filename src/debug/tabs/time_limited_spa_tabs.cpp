// The tabs of the time-limited spa and its offer: the event's levels loaded and skipped to, its coins granted and
// cleared, a local event started and ended, its windows opened, its daily income and premium manager reset, and its
// offer's tiers, times and purchases shown and simulated.
#include "app/g.h"
#include "app/scenes/scene_loader.h"
#include "app/signals/f.h"
#include "assets/bundle_download_manager.h"
#include "assets/download_manager.h"
#include "commerce/currency/currency_operation_context.h"
#include "commerce/currency/player_currency_service.h"
#include "data/save/user_data.h"
#include "debug/debug_handler.h"
#include "debug/debug_manager.h"
#include "debug/tabs/debug_tab_text.h"
#include "events/time_limited_spa/special_offer_time_limited_spa_popup.h"
#include "events/time_limited_spa/time_limited_spa_intro_popup.h"
#include "events/time_limited_spa/time_limited_spa_manager.h"
#include "events/time_limited_spa/tls_saga_map_scroller.h"
#include "events/time_limited_spa/tls_saga_map_window.h"
#include "framework/time_manager.h"
#include "framework/util/time_texts.h"
#include "framework/zoq.h"
#include "ui/animation/ui_animation_view.h"
#include "ui/hub/ui_root.h"

namespace {

// Drives the time-limited event and its offer from two tabs, mostly by writing the saved event
// data and then asking the manager, the map window or the UI root to act on it. Values typed into
// the inputs are kept in the handler and take effect when a button uses them, so the input comes
// first and the button second. The buttons that open event windows do nothing without an event,
// and those that touch the map need it on screen. The event's end is kept as a Unix time in
// seconds, but the offer's times are in ticks, so the two must not be mixed.
const std::string kTab = "TLS", kOfferTab = "TLS Offer";
constexpr int64_t kSecondsToEnd = 3;
// Ten thousand ticks make one millisecond, so 36,000,000,000 ticks are 3,600,000 milliseconds, or
// one hour.
constexpr float kTicksToMilliseconds = 0.0001f;

TimeLimitedSpaManager& Tls() { return *G::timeLimitedSpaManager; }
TimeLimitedSpaData& Saved() { return G::userData->timeLimitedSpaData; }
TimeLimitedSpaOfferData& SavedOffer() { return G::userData->timeLimitedOfferData; }

// Only the animation: callers change the balance beforehand. Without an animation window the coins
// simply do not fly.
void FlyEventCoins() {
  if (const auto flights = G::uiRoot->UIAnimationView.window)
    Detach(flights->TryAnimateCurrency(CurrencyType::CoinsTLS, {}));
}

// The event's windows have nothing to show without an event.
bool EventExists() { return G::timeLimitedSpaManager && G::timeLimitedSpaManager->timeLimitedSpaExists; }

// The window can exist while hidden, so both its presence and its active state are asked for.
bool MapShown() { return G::tlsSagaMapWindow && G::tlsSagaMapWindow->IsActiveAndEnabled(); }

std::string StationUpgradeText() {
  // Checked before the manager is used; with no event the inspector stays empty.
  if (!G::gameReady || !Tls().timeLimitedSpaExists) return {};
  std::string text;
  for (const StationType station : Tls().tlsStationTypes) {
    // find leaves the map as it is, where indexing would add an entry for a station that has no
    // upgrade. Such a station is shown at level 0.
    const auto found = Tls().tlsStationUpgradeLevel.find(station);
    // One station a line, as its name and level in brackets. The line break goes before every
    // station but the first, so the text does not end with an empty line.
    text += fmt::format("{}[{}|{}]", text.empty() ? "" : "\n", EnumName(station),
                        found == Tls().tlsStationUpgradeLevel.end() ? 0 : found->second);
  }
  return text;
}

// Gives the distance from now to a moment in ticks: positive when it lies ahead, negative when it
// has passed. The subtraction is done in whole ticks before the conversion to float, since full
// dates are far too large for a float to hold exactly.
std::string FromNow(int64_t ticks) {
  const auto milliseconds =
      static_cast<int64_t>(static_cast<float>(ticks - G::time->NowDateTime().ticks) * kTicksToMilliseconds);
  return TimeUtil::TimeToString(milliseconds, true, true, 2, false);
}

void ShowOfferTier(int tier) {
  // Each tier has its own popup slot. A number other than 1, 2 or 3 leaves the pointer null, and
  // the next check returns.
  AddressableUI<SpecialOfferTimeLimitedSpaPopup>* slot = tier == 1   ? &G::uiRoot->tlsOfferPopup1
                                                         : tier == 2 ? &G::uiRoot->tlsOfferPopup2
                                                         : tier == 3 ? &G::uiRoot->tlsOfferPopup3
                                                                     : nullptr;
  if (!slot || !EventExists()) return;
  if (const auto window = slot->GetWindow()) {
    // The window is set up before it is shown, so it does not appear with unprepared content.
    window->Setup(false);
    Detach(window->Show());
  }
}

}  // namespace

void DebugHandler::InitTimeLimitedSpa() {
  DebugManager* debug = Zoq::Debug();
  debug->AddInspector(
      "Download Progress", "DEBUGTlsDownloadProgress",
      [] {
        const auto& header = Zoq::Download()->headerDataForTLS;
        // Downloaded here means that no download is running for this header. While one runs, its
        // progress text is shown, or nothing if no progress is available yet.
        if (!G::bundleDownloadManager->IsDownloading(header)) return std::string("Downloaded");
        const auto progress = G::bundleDownloadManager->GetBundleDownloadProgress(header);
        return progress ? progress->downloadProgressStr : std::string();
      },
      kTab);
  // The typed level serves both Load Level, which uses it as it stands, and Finish To Level, which
  // raises it to at least 1.
  NumberInput("Level", "DEBUGTlsLevel", _tlsLevel, kTab);
  debug->AddButton("Load Level", "DEBUGTlsLoadLevel", [this] { Detach(Tls().LoadLevel(_tlsLevel)); }, kTab);
  debug->AddButton(
      "Finish To Level", "DEBUGTlsFinishToLevel",
      [this] {
        if (!MapShown()) return;
        const int level = std::max(_tlsLevel, 1);
        // The save is changed before the map is reset, so the map is rebuilt from the new level
        // and checkpoint. The checkpoint is the level after the milestone: a milestone of 10 gives
        // 11.
        Saved().currentLevel = level;
        Saved().lastCheckpoint = Tls().GetCurrentMilestoneLevel(level) + 1;
        G::tlsSagaMapWindow->ResetMap();
        // Levels count from 1 in the save but from 0 in the map's level data, so level 12 is
        // focused as index 11.
        Detach(G::tlsSagaMapWindow->FocusOnLevel(LevelInfoData{0, level - 1, 0}, false));
      },
      kTab);
  NumberInput("Money Value", "DEBUGCheatMoneyTLS", DEBUGCheatMoneyTLS, kTab);
  debug->AddButton(
      "Add Money", "DEBUGTlsAddMoney",
      [this] {
        G::playerCurrencyService->TryDeposit(PlayerCurrency::CoinsTLS(DEBUGCheatMoneyTLS),
                                             CurrencyOperationContext::Debug());
        FlyEventCoins();
      },
      kTab);
  debug->AddButton(
      "Reset Money", "DEBUGTlsResetMoney",
      [] {
        // Sets the saved balance directly instead of withdrawing, which needs no knowledge of the
        // current amount.
        G::userData->Currencies.CoinsTLS = 0;
        FlyEventCoins();
      },
      kTab);
  debug->AddButton(
      "Show SagaMap", "DEBUGTlsShowSagaMap",
      [] {
        if (EventExists()) Detach(G::sceneLoader->GoToTimeLimitedSpa());
      },
      kTab);
  debug->AddButton(
      "Show PreLevelPopup", "DEBUGTlsShowPreLevel",
      [] {
        if (EventExists()) F::OpenTLSPreLevel({}, {});
      },
      kTab);
  debug->AddButton(
      "End Event", "DEBUGTlsEndEvent",
      [] {
        // Moves the end three seconds ahead rather than to this instant, so the event can be
        // watched running out: at 1,000 it ends at 1,003.
        if (G::gameReady) Saved().endTime = G::time->NowUnixTimeStamp() + kSecondsToEnd;
      },
      kTab);
  // The theme and the duration are only stored as they are typed; Start Debug TLS reads both on
  // its press, so later edits do not reach an event already started.
  Zoq::Debug()->AddInput(
      "Theme", "DEBUGTlsThemeInput", [this](const std::string& text) { _debugThemeTLS = text; }, "DEBUGTlsThemeValue",
      [this] { return _debugThemeTLS; }, DebugInputType::Alphanumeric, kTab, false);
  NumberInput("TLS Duration", "DEBUGTlsDuration", _durationTLSInSec, kTab);
  debug->AddButton(
      "Start Debug TLS", "DEBUGStartDebugTls", [this] { Tls().DEBUGStartTLS(_debugThemeTLS, _durationTLSInSec); },
      kTab);
  Zoq::Debug()->AddInput(
      "Zoom Speed", "DEBUGTlsZoomSpeedInput",
      [this](const std::string& text) {
        try {
          // stof throws when the text does not start with a number or is out of range, and the
          // last good value then stays. Trailing characters are ignored, so 1.5x reads as 1.5.
          _zoomMod = std::stof(text);
        } catch (const std::exception&) {
        }
      },
      "DEBUGTlsZoomSpeedValue", [this] { return fmt::format("{}", _zoomMod); }, DebugInputType::DecimalNumber, kTab,
      false);
  debug->AddButton(
      "Set Zoom Speed", "DEBUGTlsSetZoomSpeed",
      [this] {
        // The stored speed goes to the scroller of the map on screen; typing it alone changes
        // nothing there.
        if (MapShown()) G::tlsSagaMapWindow->mapScroller->modZoom = _zoomMod;
      },
      kTab);
  debug->AddButton(
      "Open Teaser", "DEBUGTlsOpenTeaser",
      [] {
        if (!EventExists()) return;
        G::uiRoot->OpenTLSIntroPopup(TimeLimitedSpaIntroState::Teaser);
        // Marks the teaser's HUD animation as already shown, which the Intro and Completed buttons
        // leave untouched.
        Saved().hasShownTeaserHUDAnimation = true;
      },
      kTab);
  debug->AddButton(
      "Open Intro", "DEBUGTlsOpenIntro",
      [] {
        if (EventExists()) G::uiRoot->OpenTLSIntroPopup(TimeLimitedSpaIntroState::Unlocked);
      },
      kTab);
  debug->AddButton(
      "Open Completed", "DEBUGTlsOpenCompleted",
      [] {
        if (EventExists()) G::uiRoot->OpenTLSIntroPopup(TimeLimitedSpaIntroState::Completed);
      },
      kTab);
  debug->AddInspector("TLS Station Upgrade Level", "DEBUGTlsStationUpgradeLevel", StationUpgradeText, kTab);
  // The next claim is set to the present moment, so its waiting time is over at once.
  debug->AddButton(
      "Reset Daily Income Timer", "DEBUGTlsResetDailyIncomeTimer",
      [] { Saved().dailyIncomeNextClaimTimestamp = G::time->NowUnixTimeStamp(); }, kTab);
  debug->AddButton(
      "Reset Daily Income FTUE", "DEBUGTlsResetDailyIncomeFtue", [] { Saved().hasShownFTUEDailyIncome = false; }, kTab);
  debug->AddButton(
      "Reset TLS Premium Manager Purchase", "DEBUGTlsResetPremiumManager",
      [] {
        // The owned amount and the list of purchased indexes are cleared together, since either
        // one left behind would still tell of a purchase.
        G::userData->Currencies.PremiumManagerTLS = 0;
        G::userData->Currencies.TLSManagerPurchasedIndexList.clear();
      },
      kTab);
}

void DebugHandler::InitTimeLimitedSpaOffer() {
  DebugManager* debug = Zoq::Debug();
  debug->AddInspector(
      "TLS Offer Tier", "DEBUGTlsOfferTier", [] { return std::to_string(SavedOffer().tier); }, kOfferTab);
  // A start in the past comes out as a negative distance, as FromNow measures from the present to
  // the stored time.
  debug->AddInspector(
      "TLS Offer Start Time", "DEBUGTlsOfferStartTime", [] { return FromNow(SavedOffer().startTime); }, kOfferTab);
  debug->AddInspector(
      "TLS Offer Expire Time", "DEBUGTlsOfferExpireTime", [] { return FromNow(SavedOffer().expireTime); }, kOfferTab);
  debug->AddInspector(
      "TLS Offer Purchased Offer", "DEBUGTlsOfferPurchased",
      [] {
        std::string text;
        // A comma follows each product, the last included, so two purchases read as a,b, and none
        // gives an empty text.
        for (const std::string& product : SavedOffer().purchasedIap) text += product + ",";
        return text;
      },
      kOfferTab);
  debug->AddButton("Simulate TLS Offer", "DEBUGSimulateTlsOffer", [] { Tls().DEBUG_StartDebugTimer(); }, kOfferTab);
  // The loop covers exactly the tiers that ShowOfferTier knows. The tier is captured by value; by
  // reference, the buttons would refer to a loop variable that no longer exists.
  for (int tier = 1; tier <= 3; ++tier)
    debug->AddButton(
        fmt::format("Show TLS Offer {}", tier), fmt::format("DEBUGShowTlsOffer{}", tier),
        [tier] { ShowOfferTier(tier); }, kOfferTab);
}
