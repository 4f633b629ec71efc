#include "debug/debug_handler.h"

#include "app/g.h"
#include "app/game_support.h"
#include "app/main.h"
#include "debug/debug_console.h"
#include "debug/debug_manager.h"
#include "engine/core/not_built.h"
#include "framework/native/native_wrapper.h"
#include "framework/zoq.h"
#include "platform/platform.h"
#include "platform/settings.h"

namespace {

// In the order in which they head the home list; every other tab follows by name.
const std::vector<std::string> kPinnedTabs{"Performance",   "Nakama-Satori", "CHEAT",      "THEMATIC OFFER",
                                           "ENDLESS LEVEL", "LIVE EVENT",    "HOME DECOR", "MISC",
                                           "ADS",           "Piggy",         "TLS",        "TLS Offer"};

}  // namespace

DebugHandler::DebugHandler() = default;
DebugHandler::~DebugHandler() = default;

bool DebugHandler::IsWanted() { return Settings::Find("debug.tools").AsBool(false); }

void DebugHandler::Init(Main* inMain) {
  main = inMain;
  debugConsole = std::make_unique<DebugConsole>();
  Zoq::Debug()->Init([this](const std::string& path) {
    if (!debugConsole->Export(path)) Log::Warning("The log cannot be written to {}", path);
  });
  debugConsole->Init(Zoq::Debug()->Panel()->Root());
  Zoq::Debug()->AddButton("OPEN CONSOLE", "DEBUGOpenConsole", [this] { debugConsole->Show(); }, "DEFAULT");
  DEBUGShowBanner = false;
  DEBUGUserDataName.clear();
  screenshotFilePath = (Platform::DataFolder() / "testShare.png").string();
  built = true;
}

void DebugHandler::InitGameDebug() {
  Zoq::Debug()->SetVersion(G::gameSupport->nativeWrapper->GetBundleAppVersion());
  InitThirdPartyDebug();
  Zoq::Debug()->FinishInitialize(debugConsole.get(), this, G::gameSupport->nativeWrapper->IsInternetAvailable());
}

void DebugHandler::InitThirdPartyDebug() {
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
  for (const std::string& tab : kPinnedTabs) Zoq::Debug()->PinOnTop(tab);
  Zoq::Debug()->GenerateDebugUIData();
}

void DebugHandler::DoUpdate() {
  if (!built) return;
  Zoq::Debug()->DoUpdate();
  DoUpdateDebugConsole();
}

void DebugHandler::DoUpdateDebugConsole() {
  if (debugConsole) debugConsole->DoUpdate();
}

void DebugHandler::DrawOverlay() { Zoq::Debug()->DrawOverlay(); }
