/*
 * Builds the framework's single root object on first use and routes each Zoq manager accessor to
 * the manager it holds. Instance() creates the component, whose constructor builds the managers
 * together, so the first Zoq call from anywhere can set this off. Init() runs ahead of BootUp(),
 * and initialized turns true only at the end of the latter. From then on the per-frame step drives
 * input and, more slowly, the social manager.
 */
#include "framework/app_manager.h"

#include "app/app_config.h"
#include "assets/asset_bundle_manager.h"
#include "assets/download_manager.h"
#include "commerce/store/iap_manager.h"
#include "data/save/save_data_manager.h"
#include "debug/debug_manager.h"
#include "framework/audio/audio_manager.h"
#include "framework/consent/gdpr_manager.h"
#include "framework/copy/copy_manager.h"
#include "framework/coroutine_cache.h"
#include "framework/firebase_manager.h"
#include "framework/input/input_manager.h"
#include "framework/prefab_manager.h"
#include "server/inbox_manager.h"
#include "server/social_manager.h"
#include "services/ads/ads_manager.h"
#include "services/notifications/notification_manager.h"
#include "services/tracking/tracking_manager.h"
#include "social/facebook_manager.h"

// Held by value, so declaration order is construction order and destruction runs backwards: the
// debug manager goes first and the download manager last. Moving a line changes both.
struct AppManager::Managers {
  DownloadManager downloadManager;
  SaveDataManager saveManager;
  AudioManager audioManager;
  CopyManager copyManager;
  PrefabManager prefabManager;
  InputManager inputManager;
  AssetBundleManager assetBundleManager;
  InboxManager inboxManager;
  SocialManager socialManager;
  GDPRManager gdprManager;
  NotificationManager notificationManager;
  IAPManager iapManager;
  FirebaseManager firebaseManager;
  TrackingManager trackingManager;
  AdsManager adsManager;
  FacebookManager facebookManager;
  DebugManager debugManager;
};

namespace {

// Seconds between two looks at what the server's socket has received.
constexpr float kUpdateTick = 1;

Ref<AppManager> instance;
const ResetHook kReset = ResetHook::For(instance);

}  // namespace

// This runs before Instance() has stored the new component, so a manager's constructor must not
// call a Zoq accessor: it would find no instance and start building another.
AppManager::AppManager() : managers(std::make_unique<Managers>()) {}

// Defaulted here rather than in the header because unique_ptr needs the full Managers type to
// delete it.
AppManager::~AppManager() = default;

AppManager* AppManager::Instance() {
  // A destroyed one still answers, for those who say their goodbyes after it.
  if (!instance.Identity()) {
    // Stored before the steps below, so that a Zoq accessor reached from them finds this instance.
    instance = SceneObject::Create("ZoqFramework.AppManager")->AddComponent<AppManager>();
    Zoq::timeNow = static_cast<float>(Frame::RealTime());
    Zoq::previousTimeIdentifier = "BEGINNING";
    Zoq::InitTimingDict();
    AppConfig::Instance();
    instance->managers->downloadManager.Init();
  }
  return &*instance;
}

void AppManager::Init(Ref<Main> main) {
  initialized = false;
  dtBuff = 0;
  // Called for its side effect: it creates the coroutine cache now rather than at the first wait.
  Zoq::Coroutine();
  managers->socialManager.Init(main);
  managers->firebaseManager.PreInit();
}

void AppManager::BootUp() {
  // Audio reads its stored switches through Zoq::Save() here, so saved data must be available by
  // now.
  managers->audioManager.Init(this);
  managers->copyManager.Init();
  managers->inputManager.Init();
  managers->inboxManager.Init();
  initialized = true;
}

void AppManager::Shutdown() { managers->debugManager.Shutdown(); }

void AppManager::OnUpdate() {
  managers->inputManager.Update();
  dtBuff += Frame::DeltaTime();
  if (dtBuff < kUpdateTick) return;
  // The excess is dropped, not carried over. With frames of 0.4 s the sum reaches 1.2 on the
  // third, and the next update comes three frames later, so the gap is never under a second.
  dtBuff = 0;
  managers->socialManager.Update();
}

void AppManager::OnApplicationQuit() {
  managers->socialManager.OnApplicationQuit();
  managers->adsManager.OnApplicationQuit();
  // Comes last, so both managers hear of the quit before their owner is destroyed.
  Destroy(Owner());
}

// Zoq's accessors are here because only this file sees every manager.
DownloadManager* Zoq::Download() { return &AppManager::Instance()->managers->downloadManager; }
SaveDataManager* Zoq::Save() { return &AppManager::Instance()->managers->saveManager; }
AudioManager* Zoq::Audio() { return &AppManager::Instance()->managers->audioManager; }
CopyManager* Zoq::Copy() { return &AppManager::Instance()->managers->copyManager; }
PrefabManager* Zoq::Prefab() { return &AppManager::Instance()->managers->prefabManager; }
InputManager* Zoq::Input() { return &AppManager::Instance()->managers->inputManager; }
AssetBundleManager* Zoq::Asset() { return &AppManager::Instance()->managers->assetBundleManager; }
InboxManager* Zoq::Inbox() { return &AppManager::Instance()->managers->inboxManager; }
SocialManager* Zoq::Social() { return &AppManager::Instance()->managers->socialManager; }
GDPRManager* Zoq::GDPR() { return &AppManager::Instance()->managers->gdprManager; }
NotificationManager* Zoq::Notif() { return &AppManager::Instance()->managers->notificationManager; }
IAPManager* Zoq::IAP() { return &AppManager::Instance()->managers->iapManager; }
FirebaseManager* Zoq::Firebase() { return &AppManager::Instance()->managers->firebaseManager; }
TrackingManager* Zoq::Tracking() { return &AppManager::Instance()->managers->trackingManager; }
AdsManager* Zoq::Ads() { return &AppManager::Instance()->managers->adsManager; }
FacebookManager* Zoq::Facebook() { return &AppManager::Instance()->managers->facebookManager; }
DebugManager* Zoq::Debug() { return &AppManager::Instance()->managers->debugManager; }

// Creates the cache on first use. As in Instance(), the test is on Identity(), so a cache
// destroyed during shutdown is handed out again and not replaced.
CoroutineCache* Zoq::Coroutine() {
  Ref<CoroutineCache>& cache = AppManager::Instance()->coroutineCache;
  if (!cache.Identity()) cache = SceneObject::Create("ZoqFramework.CoroutineCache")->AddComponent<CoroutineCache>();
  return &*cache;
}
