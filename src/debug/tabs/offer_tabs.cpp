// The tabs of the offers and of the interstitial configuration: premium managers, the returning player's reward, the
// chained and thematic offers, the interstitial segment and the player's spending, and the popups that open by
// themselves, triggered by hand with their limits and cooldowns shown and reset.
#include "app/g.h"
#include "app/game_support.h"
#include "assets/asset_manager.h"
#include "commerce/currency/currency_display_data.h"
#include "commerce/currency/currency_operation_context.h"
#include "commerce/currency/player_currency_service.h"
#include "commerce/shop/shop_button_data.h"
#include "data/config/game_config.h"
#include "data/save/user_data.h"
#include "debug/debug_handler.h"
#include "debug/debug_manager.h"
#include "debug/tabs/debug_tab_text.h"
#include "framework/native/native_wrapper.h"
#include "framework/time_manager.h"
#include "framework/zoq.h"
#include "offers/chained_offer/chained_offer_manager.h"
#include "offers/chained_offer/chained_offer_popup.h"
#include "offers/offer_view_data.h"
#include "offers/special_offers/special_offer_item.h"
#include "services/ads/interstitial_ad_handler.h"
#include "simulation/level/location_sequence_data.h"
#include "ui/hub/ui_root.h"
#include "ui/lobby/popup_auto_surface_manager.h"
#include "ui/prelevel/returning_player_manager.h"

using DebugTabText::TrueOrFalse;

namespace {

// Fills seven tabs that show the state of offers, ads and popups and let it be changed by hand.
// The inspectors read saved data and configuration whenever they are asked, so a button's change
// shows without building the tab again; only the ownership on the premium manager buttons is fixed
// when they are made. The unlock levels are found by way of the saved interstitial segment, so
// changing the segment changes them too. The popup buttons tell the manager their source before
// they start it, and the reset buttons change the same saved entries that the status text reads.
const std::string kPremiumManagerTab = "PREMIUM MANAGER", kReturningPlayerTab = "Returning Player",
                  kChainedOfferTab = "ChainedOffer", kThematicOfferTab = "THEMATIC OFFER", kOfferUiTab = "Offer UI",
                  kInterstitialTab = "INTERSTITIAL", kAutoSurfaceTab = "AUTO SURFACE";
// Compared with the saved theme id letter for letter, so an entry spelled or capitalised
// differently is not found.
const std::string kBlackFriday = "BlackFriday";
constexpr int64_t kSecondsToEnd = 3;
// The clock and the saved times count seconds, while the returning player's tab shows
// milliseconds: 90 seconds appear as 90000.
constexpr int64_t kMillisecondsPerSecond = 1000;
constexpr size_t kTestOfferRewards = 6;
constexpr int64_t kTestOfferGems = 100;
// Also part of the prefab's name: the test item is loaded as "SpecialOffer_wellness", so another
// theme needs a prefab of its own.
const std::string kTestOfferTheme = "wellness";

int64_t Now() { return G::time->NowUnixTimeStamp(); }
AdData& Ads() { return G::userData->AdData; }

// The player's interstitial rules: those of their segment, or none when the configuration lacks it.
const InterstitialConfig* InterstitialRules() {
  const auto& segments = G::gameConfig->adsConfig.interstitialSegments;
  // A negative segment counts as 0. With three segments, 2 gives the last one and 3 gives null, so
  // callers have to test the result. The pointer leads into the configuration's own list and is
  // meant for use at once, not for keeping.
  const auto index = static_cast<size_t>(std::max(0, Ads().interstitialSegment));
  return index < segments.size() ? &segments[index] : nullptr;
}

// Writes a block for each popup, joining the rules from the manager's settings with the counts and
// times from the save. A popup without a setting is left out, and one without a limit gets no line
// for how often it was shown.
std::string AutoSurfaceStatus() {
  std::string text;
  for (const AutoSurfacingPopupType popup : EnumValues<AutoSurfacingPopupType>()) {
    if (popup == AutoSurfacingPopupType::Count) continue;
    const auto setting = G::popupAutoSurfaceManager->GetPopupSetting(popup);
    if (!setting) continue;
    const auto& saved = G::userData->popupAutoSurfaceData;
    const auto index = static_cast<size_t>(ToInt(popup));
    // The saved list may be shorter than the enum. A popup that has no entry yet is shown with
    // default values, so nothing is read past the list's end.
    const PopupAutoSurfaceData shown = index < saved.size() ? saved[index] : PopupAutoSurfaceData{};
    text += fmt::format("{}\nLimit : {}", EnumName(popup), EnumName(setting->limitType));
    if (setting->limitType != AutoSurfaceLimit::None)
      text += fmt::format("\nShown : {}/{}", shown.totalShown, setting->showLimit);
    // Last shown at 1000 with a cooldown of 600, a popup has 400 seconds left at 1200. From 1600
    // on the difference is zero or negative and is shown as 0.
    text += fmt::format("\nCooldown : {}s\n\n", std::max<int64_t>(0, shown.lastShown + setting->cooldownInSec - Now()));
  }
  return text;
}

}  // namespace

// Each spa's manager once; one owned when the tab was built stays a button that does nothing.
void DebugHandler::InitPremiumManager() {
  DebugManager* debug = Zoq::Debug();
  // Refers to the flag in the loaded configuration, so the toggle switches the flag itself and the
  // inspector beside it follows.
  bool& enabled = G::gameConfig->generalConfig.premiumManagerEnabled;
  debug->AddInspector(
      "Enabled", "DEBUGIsPremiumManagerEnabled", [&enabled] { return TrueOrFalse(enabled); }, kPremiumManagerTab);
  debug->AddButton(
      "Toggle Premium Manager", "DEBUGTogglePremiumManager", [&enabled] { enabled = !enabled; }, kPremiumManagerTab);
  // Without the location data the count is 0, and the tab gets no spa buttons.
  const int locations = G::locationSequenceData ? G::locationSequenceData->GetLocationMax() : 0;
  for (int location = 1; location <= locations; ++location) {
    // Labels count from 1 but ids from 0, so the button for Spa 1 adds the premium manager with id
    // 0.
    const int id = location - 1;
    // A count above zero under this spa's id means owned. The answer sets both the label and the
    // flag that the button's callback carries with it.
    const bool owned = G::playerCurrencyService->GetCount(CurrencyType::PremiumManager, 0, id) > 0;
    debug->AddButton(
        fmt::format("Add Premium Manager Spa {}{}", location, owned ? " (Owned)" : ""),
        fmt::format("DEBUGAddPremiumManager{}", location),
        [owned, id] {
          if (!owned)
            G::playerCurrencyService->TryDeposit(PlayerCurrency(CurrencyType::PremiumManager, 1, id),
                                                 CurrencyOperationContext::Debug());
        },
        kPremiumManagerTab);
  }
}

// Both times are worked out from the clock at each reading, so they grow while the tab is open.
// Eligibility is the saved flag and is not derived from them here, and the claim is left entirely
// to the manager.
void DebugHandler::InitDebugReturningPlayer() {
  DebugManager* debug = Zoq::Debug();
  debug->AddInspector(
      "Time Since Start", "DEBUGTimeSinceStart",
      [] { return fmt::format("{}", (Now() - G::userData->firstStartTime) * kMillisecondsPerSecond); },
      kReturningPlayerTab);
  debug->AddInspector(
      "Time Since Last Online", "DEBUGTimeSinceLastOnline",
      [] { return fmt::format("{}", (Now() - G::userData->lastPlayedTime) * kMillisecondsPerSecond); },
      kReturningPlayerTab);
  debug->AddInspector(
      "Is Eligible", "DEBUGIsReturningPlayerEligible", [] { return TrueOrFalse(G::userData->returnRewardEligible); },
      kReturningPlayerTab);
  debug->AddButton(
      "Claim Returning Player Reward", "DEBUGClaimReturningPlayerReward",
      [] { G::ReturningPlayerManager->ClaimReturningPlayerReward(); }, kReturningPlayerTab);
}

void DebugHandler::InitDebugChainedOffer() {
  DebugManager* debug = Zoq::Debug();
  debug->AddButton(
      "Claim current tier", "DEBUGClaimChainedOfferTier",
      [] {
        // The window is asked for only after IsOpen, so with the popup closed a press does
        // nothing.
        if (G::uiRoot->chainedOfferPopup.IsOpen()) G::uiRoot->chainedOfferPopup.GetWindow()->ClaimFreeReward();
      },
      kChainedOfferTab);
  // Ending the offer goes through the manager, as does starting its timer below, so neither needs
  // the popup to be open.
  debug->AddButton("Force end", "DEBUGEndChainedOffer", [] { G::ChainedOfferManager->EndOffer(); }, kChainedOfferTab);
  debug->AddButton(
      "Force start timer", "DEBUGStartChainedOfferTimer", [] { G::ChainedOfferManager->ForceStartTimer(); },
      kChainedOfferTab);
}

void DebugHandler::InitDebugThematicOffer() {
  Zoq::Debug()->AddButton(
      "End Black Friday", "DEBUGEndBlackFriday",
      [] {
        if (!G::gameReady) return;
        // Taken by reference, so that the new end time reaches the saved entry and not a copy.
        auto& wrappers = G::userData->thematicOfferData.offerDataWrappers;
        const auto found = std::ranges::find(wrappers, kBlackFriday, &ThematicOfferDataWrapper::themeId);
        // Without a saved entry nothing happens, and none is created. An entry that is found gets
        // an end three seconds ahead, so the offer runs out by time and is not removed here.
        if (found != wrappers.end()) found->endTime = Now() + kSecondsToEnd;
      },
      kThematicOfferTab);
}

// A test item of the wellness offer, with six rewards of 100 gems; each press lays another over the lobby.
void DebugHandler::InitDebugOfferUI() {
  Zoq::Debug()->AddButton(
      "Show offer popup", "DEBUGShowTestOfferPopup",
      [] {
        const std::vector<PlayerCurrency> rewards(kTestOfferRewards, PlayerCurrency::Gems(kTestOfferGems));
        const CurrencyDisplayStyle style{.SagaMapId = 0,
                                         .displayShape = CurrencyDisplayShape::Below,
                                         .imageSize = Vec2(150, 150),
                                         .fontSize = 48.0f,
                                         .fontColor = Color{1, 1, 1, 1},
                                         .fontOffset = Vec2(0),
                                         .fontRectSize = Vec2(150, 30)};
        // One converted list serves twice, as the view's rewards and as the input of
        // SetUpCurrencies, so the item is given the same rewards both times.
        std::vector<CurrencyDisplayData> shown = ConvertCurrencyToDisplay(rewards, style);
        OfferViewData view;
        view.ProductId = "test";
        view.Type = OccasionType::Starter;
        view.Theme = kTestOfferTheme;
        view.MaxAmount = 1;
        // The latest date there is, so the test item does not expire while someone looks at it.
        view.ExpireTime = DateTime::Max();
        view.PriceData = PriceViewData{.Price = "test price", .SagaMapId = 0};
        view.Rewards = shown;
        // The starter pack's own wording, since the test item stands in for it.
        view.productNameCopy = "Popup_IAP_StarterPack_Title";
        view.tagCopy = "Popup_IAP_StarterPack_Tag";
        const Ref<SpecialOfferItem> item = G::asset->GetClonePrefab<SpecialOfferItem>(
            AssetPrefabType::Popup, "SpecialOffer_" + view.Theme, G::uiRoot->parent, "prefab");
        // If the theme has no prefab to clone, the press ends here and nothing is shown.
        if (!item) return;
        // The item receives its view before its currencies are set up. The second step is
        // detached, so the callback doesn't wait for it.
        item->SetUp(view, false, true, 0);
        Detach(item->SetUpCurrencies(shown));
      },
      kOfferUiTab);
}

// The typed segment stays in the handler until Change Segment writes it to the save. The two
// unlock inspectors look their rules up by the saved segment, so they change after that press and
// not while typing.
void DebugHandler::InitDebugInterstitialConfig() {
  DebugManager* debug = Zoq::Debug();
  debug->AddInspector(
      "Network Country Code", "DEBUGNetworkCountryCode", [] { return Ads().networkCountryCode; }, kInterstitialTab);
  // Asked of the native wrapper at each reading, while the network's code above comes from the
  // saved ad data.
  debug->AddInspector(
      "Device Country Code", "DEBUGDeviceCountryCode", [] { return G::gameSupport->nativeWrapper->GetCountryCode(); },
      kInterstitialTab);
  debug->AddInspector(
      "Interstitial Segment", "DEBUGInterstitialSegment", [] { return std::to_string(Ads().interstitialSegment); },
      kInterstitialTab);
  debug->AddInspector(
      "Interstitial Unlock", "DEBUGInterstitialUnlock",
      [] {
        const auto* rules = InterstitialRules();
        // Blank when the configuration has no rules for the saved segment.
        return rules ? std::to_string(rules->unlockLevel) : std::string();
      },
      kInterstitialTab);
  debug->AddInspector(
      "No Ads Unlock", "DEBUGNoAdsUnlock",
      [] {
        const auto* rules = InterstitialRules();
        return rules ? std::to_string(rules->unlockNoAdsOffer) : std::string();
      },
      kInterstitialTab);
  debug->AddInput(
      "Input Segment", "DEBUGInterstitialSegmentInput",
      [this](const std::string& text) {
        // Text that ReadNumber refuses sets the segment to 0 and does not keep the number entered
        // before.
        if (!DebugTabText::ReadNumber(text, _interstitialSegment)) _interstitialSegment = 0;
      },
      "DEBUGInterstitialSegmentValue", [this] { return std::to_string(_interstitialSegment); },
      DebugInputType::IntegerNumber, kInterstitialTab, false);
  debug->AddButton(
      "Change Segment", "DEBUGChangeInterstitialSegment",
      [this] {
        // The size becomes an int before 1 is taken off, so an empty list gives -1; an unsigned
        // zero would wrap round to a huge number.
        const int last = static_cast<int>(G::gameConfig->adsConfig.interstitialSegments.size()) - 1;
        // With four segments, 9 becomes 3 and -2 becomes 0. The lower bound is applied last, so
        // that even an empty list, whose last index is -1, gives 0. The result also goes back into
        // the handler, so the input shows the segment that was really set.
        _interstitialSegment = std::max(0, std::min(_interstitialSegment, last));
        Ads().interstitialSegment = _interstitialSegment;
      },
      kInterstitialTab);
  debug->AddInspector(
      "LTV stop value", "DEBUGLtvStop",
      [] {
        const auto tenure = G::interstitialAdHandler->GetInterstitialTenureConfig();
        // The tenure's configuration may be missing, in which case the text stays blank.
        return tenure ? fmt::format("{}", tenure->ltvStop) : std::string();
      },
      kInterstitialTab);
  debug->AddInspector(
      "Current LTV", "DEBUGCurrentLtv", [] { return fmt::format("{}", G::userData->IapData.currentLTV); },
      kInterstitialTab);
  // Only the current value goes to zero; the purchase records kept beside it in the same data
  // stay.
  debug->AddButton("Reset LTV", "DEBUGResetLtv", [] { G::userData->IapData.currentLTV = 0; }, kInterstitialTab);
}

// Makes a button for each source except Count and FirstUnlock, taking both label and id from the
// enum's name, so a source added to the enum gets its button without a change here. The source is
// captured by value, so each button keeps its own.
void DebugHandler::InitPopupAutoSurfacePriority() {
  DebugManager* debug = Zoq::Debug();
  for (const AutoSurfaceSource source : EnumValues<AutoSurfaceSource>()) {
    if (source == AutoSurfaceSource::Count || source == AutoSurfaceSource::FirstUnlock) continue;
    debug->AddButton(
        EnumName(source), "DEBUGAutoSurface" + EnumName(source),
        [source] {
          // The source is set first because StartAutoSurface is not given it as an argument.
          G::popupAutoSurfaceManager->SetTriggerAutoSurface(source);
          Detach(G::popupAutoSurfaceManager->StartAutoSurface({}));
        },
        kAutoSurfaceTab);
  }
  // The function itself is handed over, not its result, so the text is built afresh each time the
  // inspector is read.
  debug->AddInspector("Status", "DEBUGAutoSurfaceStatus", AutoSurfaceStatus, kAutoSurfaceTab);
  debug->AddButton(
      "Reset cooldown", "DEBUGResetAutoSurfaceCooldown",
      [] {
        // A last time of zero lies so far back that the status shows no cooldown left. The counts
        // of how often each popup was shown remain, so a limit that has been reached still stands.
        for (PopupAutoSurfaceData& entry : G::userData->popupAutoSurfaceData) entry.lastShown = 0;
      },
      kAutoSurfaceTab);
  debug->AddButton(
      "Reset All", "DEBUGResetAutoSurface",
      [] {
        // Daily and session limits are reset by the manager in two calls, and the cooldowns are
        // cleared here in the save, as the button above does. The time of the last pause is zeroed
        // too, so no earlier pause stays on record.
        G::popupAutoSurfaceManager->ResetDailyLimit(true);
        G::popupAutoSurfaceManager->ResetSessionLimit();
        for (PopupAutoSurfaceData& entry : G::userData->popupAutoSurfaceData) entry.lastShown = 0;
        G::userData->lastPausedTimeStamp = 0;
      },
      kAutoSurfaceTab);
}
