/*
 * Takes the platform's side of the start-up from the native wrapper to G::Start. Init prepares the
 * native side and detaches InitializeConnectServer, which connects, initialises the handlers,
 * waits a limited time for adverts, reads the online configuration and only then starts the
 * handlers and the game. A failed connection ends that chain, and Retry begins a new one from the
 * top. The server time is fetched alongside and holds nothing up.
 */
#include "app/game_support.h"

#include "app/g.h"
#include "app/main.h"
#include "app/parameter.h"
#include "app/scenes/scene_loader.h"
#include "app/signals/f.h"
#include "assets/bundle_download_manager.h"
#include "assets/download_manager.h"
#include "commerce/store/iap_handler.h"
#include "data/config/firebase_handler.h"
#include "data/save/save_data_manager.h"
#include "data/save/user_data.h"
#include "debug/debug_handler.h"
#include "engine/core/frame.h"
#include "engine/core/log.h"
#include "framework/app_manager.h"
#include "framework/copy/copy_manager.h"
#include "framework/native/native_wrapper.h"
#include "framework/util/util.h"
#include "framework/zoq.h"
#include "server/request_handle.h"
#include "server/server_util.h"
#include "server/social_manager.h"
#include "services/ads/ads_handler.h"
#include "services/ads/ads_manager.h"
#include "services/notifications/notification_handler.h"
#include "services/share/share_handler.h"
#include "services/tracking/tracking_handler.h"
#include "services/tracking/tracking_manager.h"
#include "social/facebook_manager.h"
#include "social/fb_handler.h"
#include "social/social_handler.h"
#include "ui/popups/no_internet_reason.h"

namespace {

constexpr float kAdvertSdkPatienceSeconds = 10;

// The first count comes after a successful connection, so failed attempts followed by Retry do not
// count any step twice.
void CountStep(std::string_view step) { G::sceneLoader->AddLoadingProgress(step, "InitializeConnectServer"); }

}  // namespace

GameSupport::GameSupport()
    : nativeWrapper(std::make_shared<NativeWrapper>()),
      firebaseHandler(std::make_shared<FirebaseHandler>()),
      notificationHandler(std::make_shared<NotificationHandler>()),
      trackingHandler(std::make_shared<TrackingHandler>()),
      iapHandler(std::make_shared<IAPHandler>()),
      adsHandler(std::make_shared<AdsHandler>()),
      fbHandler(std::make_shared<FBHandler>()),
      shareHandler(std::make_shared<ShareHandler>()),
      socialHandler(std::make_shared<SocialHandler>()) {}

void GameSupport::Init(Ref<Main> inMain, std::function<void(const std::string&)> inOnInternetAvailabilityChanged) {
  main = inMain;
  AppManager::Instance()->Init(main);
  nativeWrapper->Init(main, std::move(inOnInternetAvailabilityChanged));
  // Sets the starting value; Connect reads it afresh on later attempts.
  G::internetAvailable = nativeWrapper->IsInternetAvailable();
  Zoq::Facebook()->InitFacebookSDK(Parameter::EMPTY_ACTION);
  Detach(InitializeConnectServer());
}

Task<> GameSupport::InitializeConnectServer() {
  Zoq::BeginTiming("InitializeConnectServer");
  if (!co_await Connect()) {
    F::OpenNoInternet(NoInternetReason::NoInternet, "", [this] { Retry(); }, "InitializeConnectServer");
    co_return;
  }
  CountStep("Finished Initialize Connect Server");

  firebaseHandler->Init(main);
  AppManager::Instance()->BootUp();
  InitHandlers();
  // Nothing is awaited between this and StartDebugTools, so the coroutine does not give up control
  // with the flag set and the tools not yet set up. Main::OnUpdate calls the debug handler's OnGUI
  // from the moment the flag is true.
  G::initialized = true;
  StartDebugTools();
  CountStep("Finished init tracking");

  co_await WaitForAdvertSdk();
  CountStep("Finished init Max");

  Zoq::BeginTiming("Request online config");
  co_await firebaseHandler->ParseOnlineConfig();
  // Comes after the online configuration has been parsed, and also after InitHandlers, which has
  // to precede the advert wait because that wait polls adsHandler.
  StartHandlers();
  G::Start();
}

// Only a developer's settings ask for the tools, so a player's game never builds the menu or opens the debug server.
void GameSupport::StartDebugTools() {
  if (!DebugHandler::IsWanted() || main->debugHandler->IsBuilt()) return;
  main->debugHandler->Init(main.Get());
  main->debugHandler->InitGameDebug();
}

// The content headers were asked for at the same time, and will have failed for the same reason.
void GameSupport::Retry() {
  DownloadManager* download = Zoq::Download();
  // Asks again only if the earlier request has ended with nothing to show for it. One still under
  // way is left to finish, and headers that did arrive are kept.
  if (download->headerDataFinished && !download->headerData) Detach(download->DownloadHeaderData());
  Detach(InitializeConnectServer());
}

Task<bool> GameSupport::Connect() {
  G::platformServiceId = Zoq::Save()->GetString(Parameter::PLATFORM_SERVICE_ID);
  const auto handle = RequestHandle::New();
  co_await Zoq::Social()->ConnectServer(handle, G::platformServiceId);

  std::string& country = G::userData->AdData.networkCountryCode;
  // A country that is already in the save wins; the device's own is used only to fill a gap. The
  // variable is a reference, so this writes straight into the user data.
  if (handle->Succeeded() && country.empty()) country = nativeWrapper->GetCountryCode();
  // With the server bypassed, even a failed request counts as connected. The server time is not
  // requested then, so responseGetTime stays null.
  if (Parameter::BYPASS_SERVER) co_return true;

  G::internetAvailable = nativeWrapper->IsInternetAvailable();
  // The request decides, not the device's report: if the device is online but the server fails to
  // answer, the player still gets the no-internet window.
  if (handle->Failed()) co_return false;
  Detach(GetTime());
  co_return true;
}

Task<> GameSupport::GetTime() {
  // Tells a pending answer from a missing one. While this is true, a null responseGetTime means
  // that the request is still running; once it is false again, null means that it failed.
  processingInitialGetTime = true;
  if (const auto answer = co_await Util::ServerGetTime())
    responseGetTime = std::make_shared<gameServer::ResponseGetTime>(*answer);
  processingInitialGetTime = false;
}

void GameSupport::InitHandlers() {
  trackingHandler->Init(main);
  notificationHandler->Init(main);
  iapHandler->Init(main);
  adsHandler->Init(main);
  socialHandler->Init(main);
  fbHandler->Init(main);
  shareHandler->Init(main);
}

// The game is playable without adverts, so a kit that never comes up must not hold it on the splash.
Task<> GameSupport::WaitForAdvertSdk() const {
  if (adsHandler->IsMaxInitialized()) co_return;
  // If the wait starts at 42 seconds of real time, it ends at 52 at the latest. The wait ends for
  // either reason, so the kit is checked once more afterwards to know which it was. InitAds is
  // called later in both cases.
  const double deadline = Frame::RealTime() + kAdvertSdkPatienceSeconds;
  co_await Until([this, deadline] { return adsHandler->IsMaxInitialized() || Frame::RealTime() >= deadline; });
  if (!adsHandler->IsMaxInitialized()) Log::Warning("The advert kit did not come up; starting without adverts");
}

void GameSupport::StartHandlers() {
  trackingHandler->InitTracking();
  iapHandler->InitIAP(false);
  adsHandler->InitAds();
  G::bundleDownloadManager->Init();
  Zoq::Copy()->SetInitialLanguage();
}

void GameSupport::Update(float dtSec) {
  notificationHandler->Update(dtSec);
  trackingHandler->Update(dtSec);
  Zoq::Tracking()->Update(dtSec);
  iapHandler->Update(dtSec);
}

bool GameSupport::HasAnyProcess() const {
  // Nothing is cached here, so the answer is only as current as the flags. The alert's flag, for
  // one, is cleared when Main receives NativeAlertClicked.
  return iapHandler->IsProcessingIAP() || nativeWrapper->nativeAlertShowing || Zoq::Ads()->showingAds ||
         Zoq::Facebook()->processingFB || shareHandler->processingShare || G::platformServiceProcessing;
}
