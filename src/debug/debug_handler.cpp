/*
 * Creates the log console and the debug menu, fills the menu with the game's entries and passes on
 * the per-frame work. The constructor starts recording when the developer setting asks for it,
 * Init then builds the menu, and InitGameDebug, which needs the menu, adds the tabs and ends the
 * setup. Entries hold this handler or references to its fields, so it must stay alive as long as
 * their callbacks can run.
 */
#include "debug/debug_handler.h"

#include "app/g.h"
#include "app/game_support.h"
#include "app/main.h"
#include "app/parameter.h"
#include "data/save/save_data_manager.h"
#include "debug/debug_console.h"
#include "debug/debug_manager.h"
#include "debug/scenes/auto_play_bot.h"
#include "debug/scenes/bundle_validation.h"
#include "debug/scenes/level_tool.h"
#include "debug/tabs/debug_tab_text.h"
#include "framework/native/native_wrapper.h"
#include "framework/zoq.h"
#include "platform/platform.h"
#include "platform/settings.h"

namespace {

// In the order in which they head the home list; every other tab follows by name.
const std::vector<std::string> kPinnedTabs{"Performance",   "Nakama-Satori", "CHEAT",      "THEMATIC OFFER",
                                           "ENDLESS LEVEL", "LIVE EVENT",    "HOME DECOR", "MISC",
                                           "ADS",           "Piggy",         "TLS",        "TLS Offer"};

// Three days: 3 * 86400 = 259200.
constexpr int32_t kTemporaryNoAdsSeconds = 259200;

}  // namespace

// The menu comes only once the game has reached its server, but a developer's downloaded log starts with the boot.
DebugHandler::DebugHandler() {
  // With the setting off, Console() gives null until Init makes a console.
  if (!IsWanted()) return;
  debugConsole = std::make_unique<DebugConsole>();
  debugConsole->Listen();
}

// Defined here because the header only forward-declares the tool classes, and unique_ptr needs
// their complete types to delete them.
DebugHandler::~DebugHandler() = default;

bool DebugHandler::IsWanted() { return Settings::Find("debug.tools").AsBool(false); }

void DebugHandler::Init(Main* inMain) {
  main = inMain;
  // A console from the constructor is kept together with the entries it has recorded since the
  // boot; a new one is made only when there was none.
  if (!debugConsole) debugConsole = std::make_unique<DebugConsole>();
  // This comes before the next two calls: it makes the panel that the console hangs under and the
  // home list that AddButton writes to. The lambda looks up debugConsole when an export is asked
  // for, not now.
  Zoq::Debug()->Init([this](const std::string& path) {
    if (!debugConsole->Export(path)) Log::Warning("The log cannot be written to {}", path);
  });
  debugConsole->Init(Zoq::Debug()->Panel()->Root());
  Zoq::Debug()->AddButton("OPEN CONSOLE", "DEBUGOpenConsole", [this] { debugConsole->Show(); }, "DEFAULT");
  DEBUGShowBanner = false;
  DEBUGUserDataName.clear();
  screenshotFilePath = (Platform::DataFolder() / "testShare.png").string();
  // Set last, so that DoUpdate does not touch the menu before the panel and the console exist.
  built = true;
}

void DebugHandler::InitGameDebug() {
  Zoq::Debug()->SetVersion(G::gameSupport->nativeWrapper->GetBundleAppVersion());
  currentConfigSegmentKey = Zoq::Save()->GetString(Parameter::TARGET_CONFIG_KEY);
  InitConfigTab();
  InitTutorialTab();
  InitThirdPartyDebug();
  // Comes after all the tabs: it sorts the home list and may start the remote server, which by
  // then has the full catalogue of entries.
  Zoq::Debug()->FinishInitialize(debugConsole.get(), this, G::gameSupport->nativeWrapper->IsInternetAvailable());
}

void DebugHandler::InitThirdPartyDebug() {
  DEBUGSetTemporaryNoAdsTimeSec = kTemporaryNoAdsSeconds;
  InitMiscTab();
  InitUserDataTab();
  InitCopyTab();
  InitIapTab();
  InitAdsTab();
  InitTrackingTab();
  InitFacebookTab();
  InitCrashTab();
  InitShareTab();
  InitOnlineTab();
  InitTournamentTab();
  InitHapticTab();
  InitTestTab();
  InitLotteryTab();
  InitGizmoTab();
  InitInterfaceTab();
  InitHelpshiftTab();
  InitPiggyTab();

  InitDebugCardCollection();
  InitCheat();
  InitEnterLevel();
  InitDebugOfferUI();
  InitDailyCalendar();
  InitSpaPass();
  InitPremiumManager();
  InitDebugReturningPlayer();
  InitDebugDollarDash();
  InitDebugChainedOffer();
  InitDebugLOWinStreak();
  InitDebugLiveEvent();
  InitDebugBundle();
  InitDebugInterstitialConfig();
  InitDebugLocalNotif();
  InitDebugCompensation();
  InitDebugInventory();
  InitHomeDecor();
  InitTimeLimitedSpa();
  InitTimeLimitedSpaOffer();
  InitMissingSprites();
  InitMiniGame();
  InitOutOfCustomer();
  InitPopupAutoSurfacePriority();
  InitFeedbackPlayerAction();
  InitCustomerStatus();
  InitNakamaSatori();
  InitDebugPerformanceCheck();
  InitDebugEndlessLevel();
  InitDebugAudio();
  InitDebugThematicOffer();
  InitCamera();
  InitDeveloperScenes();
  InitBundleValidation();
  InitAutoPlayBot();
  InitDeveloperMenu();
  InitServerTestScene();
  // Pinning only notes the names. The order takes effect when FinishInitialize sorts the home
  // list.
  for (const std::string& tab : kPinnedTabs) Zoq::Debug()->PinOnTop(tab);
  // Takes a copy of what is registered so far, so a builder added after this line would be absent
  // from the remote client's catalogue.
  Zoq::Debug()->GenerateDebugUIData();
}

// What is typed is taken only when the whole of it reads as a number; the field shows under the input.
void DebugHandler::NumberInput(const std::string& label, const std::string& fieldName, int32_t& field,
                               const std::string& tab) {
  // The field is captured by reference and must outlive the entry. A fieldName of "X" registers
  // the input as "XInput" and its value label as "XValue", the names that remote calls use. The
  // final false turns an emptied field into "0".
  Zoq::Debug()->AddInput(
      label, fieldName + "Input", [&field](const std::string& text) { DebugTabText::ReadNumber(text, field); },
      fieldName + "Value", [&field] { return std::to_string(field); }, DebugInputType::IntegerNumber, tab, false);
}

void DebugHandler::NumberInput(const std::string& label, const std::string& fieldName, int64_t& field,
                               const std::string& tab) {
  Zoq::Debug()->AddInput(
      label, fieldName + "Input", [&field](const std::string& text) { DebugTabText::ReadNumber(text, field); },
      fieldName + "Value", [&field] { return std::to_string(field); }, DebugInputType::IntegerNumber, tab, false);
}

void DebugHandler::TextInput(const std::string& label, const std::string& fieldName, std::string& field,
                             const std::string& tab, bool allowEmpty) {
  // The text is stored as typed, with no check. With allowEmpty false, clearing the field on
  // screen stores "0".
  Zoq::Debug()->AddInput(
      label, fieldName + "Input", [&field](const std::string& text) { field = text; }, fieldName + "Value",
      [&field] { return field; }, DebugInputType::Standard, tab, allowEmpty);
}

void DebugHandler::DoUpdate() {
  // Until Init has run, the menu has no interface or server to update.
  if (!built) return;
  Zoq::Debug()->DoUpdate();
  DoUpdateDebugConsole();
}

void DebugHandler::DoUpdateDebugConsole() {
  if (debugConsole) debugConsole->DoUpdate();
}

void DebugHandler::DrawOverlay() { Zoq::Debug()->DrawOverlay(); }
