// The tabs of the platform layer: the games service, the store page, the device, the copy languages, the store's
// restore and the haptics, each entry one call of the platform or of the save.
#include "app/app_config.h"
#include "app/g.h"
#include "app/game_support.h"
#include "commerce/store/iap_handler.h"
#include "data/config/game_config.h"
#include "data/save/user_data.h"
#include "debug/debug_console.h"
#include "debug/debug_handler.h"
#include "debug/debug_manager.h"
#include "debug/tabs/debug_tab_text.h"
#include "framework/copy/copy_manager.h"
#include "framework/native/native_wrapper.h"
#include "framework/zoq.h"
#include "platform/device.h"
#include "platform/sdk/advert_kit.h"
#include "ui/hub/ui_root.h"

using DebugTabText::TrueOrFalse;

namespace {

// Fills the MISC, COPY, IAP and HAPTIC tabs with entries that call straight into the native
// wrapper, the copy manager, the purchase handler and the save. The Init methods only register
// closures with the debug manager; the platform is touched when an entry is pressed or its value
// is read. Apart from the console button and the slider, which capture this and need the handler
// to outlive them, the closures capture nothing and find their target through globals at that
// moment, so registration may come before those services exist.
const std::string kMiscTab = "MISC", kCopyTab = "COPY", kIapTab = "IAP", kHapticTab = "HAPTIC";
constexpr float kDeltaMin = 0, kDeltaMax = 100, kDeltaInitial = 70;

// Both pointers are followed on the call, not when the tabs are built, so a press needs the game
// support and its wrapper to be in place by then.
NativeWrapper& Native() { return *G::gameSupport->nativeWrapper; }

}  // namespace

// Target of the MISC slider: it keeps the latest value in the handler and does nothing more with
// it.
void DebugHandler::Delta1Test(float val) { _delta1 = val; }
void DebugHandler::DEBUGTestDropdown(int val) { _remoteDropdown = val; }
void DebugHandler::DEBUGTestInput(const std::string& input) { _remoteInput = input; }

void DebugHandler::InitMiscTab() {
  DebugManager* debug = Zoq::Debug();
  // debugConsole is read through this on the press, so a console assigned after the tab was built
  // is still the one shown.
  debug->AddButton("Toggle Console", "DEBUGToggleConsole", [this] { debugConsole->Show(); }, kMiscTab);
  debug->AddButton("Test Log", "DEBUGTestLog", [] {}, kMiscTab);
  debug->AddButton("Test Log Error", "DEBUGTestLogError", [] {}, kMiscTab);
  // The slider runs from 0 to 100 and starts at 70; its callback goes through Delta1Test so that
  // the member follows the handle.
  debug->AddSlider(
      "Set Delta 1", "Delta1Test", [this](float value) { Delta1Test(value); }, kDeltaMin, kDeltaMax, kDeltaInitial,
      kMiscTab);
  debug->AddButton(
      "ShowMediationDebugger", "DEBUGShowMediationDebugger", [] { AdvertKit::ShowMediationDebugger(); }, kMiscTab);
  debug->AddButton("Toggle Debug", "DEBUGToggleDebug", [] { Zoq::Debug()->ToggleDebug(); }, kMiscTab);
  debug->AddButton("Toggle EventSystem", "DEBUGToggleEventSystem", [] { Zoq::Debug()->ToggleEventSystem(); }, kMiscTab);
  debug->AddButton("Toggle DeviceInfo", "DEBUGToggleDeviceInfo", [] { Zoq::Debug()->ToggleDeviceInfo(); }, kMiscTab);
  debug->AddButton("Show Alert", "DEBUGShowAlert", [] {}, kMiscTab);
  // The cast drops the answer on purpose: the button exercises the native call and shows no result
  // in the panel. Get Storage Size below does the same.
  debug->AddButton(
      "Is App Installed", "DEBUGIsAppInstalled",
      [] { static_cast<void>(Native().IsAppInstalled(AppURLSchemeType::CompanionAppB)); }, kMiscTab);
  debug->AddButton(
      "Google/GameCenter Sign In", "DEBUGPlatformServiceSignIn", [] { Native().SignInToPlatformService(false); },
      kMiscTab);
  debug->AddButton(
      "Google/GameCenter Sign Out", "DEBUGPlatformServiceSignOut", [] { Native().SignOutPlatformService(); }, kMiscTab);
  debug->AddButton(
      "Show Leaderboard", "DEBUGPlatformServiceShowLeaderboard", [] { Native().ShowLeaderboard(); }, kMiscTab);
  debug->AddButton(
      "Show Achievement", "DEBUGPlatformServiceShowAchievement", [] { Native().ShowAchievement(); }, kMiscTab);
  debug->AddButton(
      "Unlock Achievement", "DEBUGPlatformServiceUnlockAchievement", [] { Native().UnlockAchievement(""); }, kMiscTab);
  debug->AddButton(
      "Reset All Achievements", "DEBUGPlatformServiceResetAllAchievements", [] { Native().ResetAllAchievements(); },
      kMiscTab);
  debug->AddButton("Rate App", "DEBUGRateApp", [] { Native().RateApp(); }, kMiscTab);
  // The address is asked of the configuration on the press, so it follows whatever store the
  // configuration names then.
  debug->AddButton(
      "Go To Store", "DEBUGGoToStore", [] { Application::OpenURL(AppConfig::Instance()->GetStoreURL()); }, kMiscTab);
  debug->AddButton(
      "Get Storage Size", "DEBUGGetStorageSize", [] { static_cast<void>(Native().GetStorageSize()); }, kMiscTab);
  debug->AddButton(
      "Set As What's New Eligible", "DEBUGSetWhatsNewEligible", [] { G::userData->isWhatsNewTarget = true; }, kMiscTab);
  debug->AddButton(
      "Force Show What's New Popup", "DEBUGForceShowWhatsNewPopup",
      [] {
        // Both flags are written before the popup is asked for, so anything that reads them while
        // it opens finds them set. Neither is put back afterwards, which leaves the save marked as
        // a target, just as the eligibility button does.
        G::userData->isWhatsNewTarget = true;
        G::gameConfig->generalConfig.showWhatsNewForThisVersion = true;
        G::uiRoot->ShowWhatsNewPopup();
      },
      kMiscTab);
  debug->AddButton(
      "Reset Rate Us data", "DEBUGResetRateUsData",
      [] {
        ::Stats& stats = G::userData->Stats;
        // The three fields describe one history and are cleared together: clearing the count alone
        // would leave a submitted rating or a list of levels that contradicts a count of 0.
        stats.RateUsSubmitted = false;
        stats.RateUsShown = 0;
        stats.RateUsShownLevelList.clear();
      },
      kMiscTab);
  // The value shown is the disabling flag itself, so true means that the log is off.
  debug->AddInspector("Zoq Log", "DEBUGIsZoqLogDisabled", [] { return TrueOrFalse(Zoq::debugDisableLog); }, kMiscTab);
  // A flip rather than a set: the first press from the default state changes it and a second press
  // brings it back.
  debug->AddButton(
      "Disable Zoq Log", "DEBUGToggleZoqLog", [] { Zoq::debugDisableLog = !Zoq::debugDisableLog; }, kMiscTab);
}

void DebugHandler::InitCopyTab() {
  DebugManager* debug = Zoq::Debug();
  // The list is joined anew on each read, so a change to the configuration in memory shows without
  // rebuilding the tab.
  debug->AddInspector(
      "Current Enabled Language", "DEBUGEnabledLanguages",
      [] { return DebugTabText::Joined(G::gameConfig->localizationConfig.enabledLanguage, ", "); }, kCopyTab);
  debug->AddInspector("Current Country Code", "DEBUGCountryCode", [] { return Native().GetCountryCode(); }, kCopyTab);
  debug->AddInspector(
      "Device System Language", "DEBUGDeviceSystemLanguage",
      [] { return EnumName(CopyManager::GetDeviceSystemLanguage()); }, kCopyTab);
  debug->AddInspector(
      "Current Language", "DEBUGCurrentLanguage",
      [] {
        // Copied once so that the enum name and the display name in the line belong to the same
        // language.
        const LangSupport current = G::userData->currentLanguage;
        return fmt::format("{} - {}", EnumName(current), Zoq::Copy()->GetCurrentLanguageName(current));
      },
      kCopyTab);
  debug->AddButton(
      "Show Copy ENG", "DEBUGShowCopyENG",
      [] {
        // The language changes first, so the lookup after it runs with English selected. The text
        // it returns is dropped; only the call matters here.
        Zoq::Copy()->ChangeLanguage(LangSupport::EN, true);
        static_cast<void>(Zoq::Copy()->GetCopy(CopyEnum::PN_1_DAY));
      },
      kCopyTab);
  debug->AddButton(
      "Show Copy IND", "DEBUGShowCopyIND", [] { Zoq::Copy()->ChangeLanguage(LangSupport::ID, true); }, kCopyTab);
}

void DebugHandler::InitIapTab() {
  // The handler is looked up on the press, and the outcome of the restore is not reported in this
  // tab.
  Zoq::Debug()->AddButton(
      "Restore Purchase", "DEBUGRestorePurchase", [] { G::gameSupport->iapHandler->RestorePurchase(); }, kIapTab);
}

void DebugHandler::InitHapticTab() {
  DebugManager* debug = Zoq::Debug();
  // One button for each strength, passed on unchanged, so that the three can be felt and compared
  // one after another on a device.
  debug->AddButton(
      "Haptic Light", "DEBUGHapticLight", [] { Native().Haptic(HapticType::HapticType_Light); }, kHapticTab);
  debug->AddButton(
      "Haptic Medium", "DEBUGHapticMedium", [] { Native().Haptic(HapticType::HapticType_Medium); }, kHapticTab);
  debug->AddButton("Haptic Hard", "DEBUGHapticHard", [] { Native().Haptic(HapticType::HapticType_Hard); }, kHapticTab);
}
