/*
 * Brings the game from launch to a running lobby, and starts its levels. Init() copies the scene's
 * references into G, loads the save record and starts the subsystems, and Start() reports the
 * session and begins the bundle check. InitManagers() then sets the clock, starts the managers,
 * loads the lobby and marks the game ready. They share G's static fields, so the order of calls
 * carries the dependencies: a step can use only what an earlier one has set. The two level
 * starters renew the per-level state before they hand over to levelEventManager.
 */
#include "app/g.h"

#include "app/game_support.h"
#include "app/main.h"
#include "app/network_service.h"
#include "app/parameter.h"
#include "app/scenes/scene_loader.h"
#include "app/signals/f.h"
#include "assets/asset_manager.h"
#include "assets/asset_util.h"
#include "commerce/currency/currency_operation_context.h"
#include "commerce/currency/player_currency_service.h"
#include "commerce/store/iap_handler.h"
#include "data/config/game_config.h"
#include "data/db/db_service.h"
#include "data/liveevents/live_event_manager.h"
#include "data/save/save_notices.h"
#include "data/save/user_data.h"
#include "engine/core/frame.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/screen.h"
#include "engine/ui/canvas.h"
#include "events/dollar_dash/dollar_dash_manager.h"
#include "events/endless_level/endless_level_manager.h"
#include "events/spa_rush/lo_spa_rush_manager.h"
#include "events/special_event_service.h"
#include "events/time_limited_spa/time_limited_spa_manager.h"
#include "events/time_limited_spa/tls_saga_map_window.h"
#include "events/win_streak/lo_win_streak_buff_manager.h"
#include "events/win_streak/lo_win_streak_manager.h"
#include "framework/audio/audio_player.h"
#include "framework/audio/game_settings.h"
#include "framework/copy/copy_manager.h"
#include "framework/native/native_wrapper.h"
#include "framework/time_manager.h"
#include "framework/zoq.h"
#include "meta/collection_book/collection_book_manager.h"
#include "meta/home_decor/home_decor_manager.h"
#include "meta/saga/level_info_data.h"
#include "meta/saga/saga_map_handler.h"
#include "meta/saga/saga_map_service.h"
#include "meta/saga/saga_map_window.h"
#include "offers/chained_offer/chained_offer_manager.h"
#include "offers/raw_offer_data_provider.h"
#include "offers/thematic_offer_manager.h"
#include "platform/sdk/sdks.h"
#include "presentation/customers/customer_presentation_factory.h"
#include "presentation/hud/hud_presentation_factory.h"
#include "presentation/stations/station_presentation_factory.h"
#include "server/compensation_manager.h"
#include "services/ads/interstitial_ad_handler.h"
#include "services/tracking/tracking_handler.h"
#include "simulation/customers/customer_factory.h"
#include "simulation/customers/customer_global_settings.h"
#include "simulation/customers/customer_status_manager.h"
#include "simulation/level/game_time_manager.h"
#include "simulation/level/level_data_storage.h"
#include "simulation/level/level_event_manager.h"
#include "simulation/level/level_progress.h"
#include "simulation/level/location_sequence_data.h"
#include "simulation/level/win_condition_manager.h"
#include "simulation/level_events/dialog_ui_factory.h"
#include "simulation/staff/inventory_service.h"
#include "simulation/stations/combo_manager.h"
#include "simulation/stations/status_effect_service.h"
#include "simulation/tutorials/tutorial_ui_factory.h"
#include "ui/animation/animation_queue_service.h"
#include "ui/animation/currency_tweens.h"
#include "ui/hub/ui_manager.h"
#include "ui/hub/ui_root.h"
#include "ui/lobby/lobby_queue.h"
#include "ui/lobby/lobby_ui.h"
#include "ui/lobby/popup_auto_surface_manager.h"
#include "ui/near_miss/near_miss_service.h"
#include "ui/prelevel/returning_player_manager.h"
#include "ui/results/level_finished_window_factory.h"

namespace {

// An upper bound, not a fixed delay: InitManagers() goes on as soon as the SDK reports that it is
// ready.
constexpr float kPublisherSdkPatienceSeconds = 10;
// Compared with width over height: 1080 by 1920 gives 0.5625 and doesn't count as tall, 1080 by
// 2340 gives about 0.46 and does.
constexpr float kTallScreenAspect = 0.56f;

// A reference that G is to take from the scene has to be copied here, and before the rest of
// Init(), which already calls through several of them.
void CopySceneReferences(const Ref<Main>& main) {
  G::main = main;
  G::ui = main->ui;
  G::uiRoot = main->uiRoot;
  G::audioPlayer = main->audioPlayer;
  G::sceneLoader = main->sceneLoader;
  G::dbService = main->dbService;
  G::canvas = main->canvas;
  G::lobbyUI = main->lobbyUI;
  G::winConditionManager = main->winConditionManager;
  G::gameSettings = main->gameSettings;
  G::customerPresentationFactory = main->customerPresentationFactory;
  G::dialogUiFactory = main->dialogUiFactory;
  G::tutorialUIFactory = main->tutorialUIFactory;
  G::hudPresentationFactory = main->hudPresentationFactory;
  G::levelFinishedWindowFactory = main->levelFinishedWindowFactory;
  G::stationPresentationFactory = main->stationPresentationFactory;
  G::sagaMapWindow = main->sagaMapWindow;
  G::tlsSagaMapWindow = main->tlsSagaMapWindow;
  G::sagaMapCamera = main->sagaMapCamera;
  G::locationSequenceData = main->locationSequenceData;
  G::customerGlobalSettings = main->customerGlobalSettings;
}

// Init() has started these stores before the download could finish, so those flagged since then
// are read a second time. The check for additional purchases has no flag and runs on each start.
void RereadDownloadedContent() {
  if (G::dbService->shouldReInit) G::dbService->ReInit();
  if (Zoq::Copy()->shouldReInit) Zoq::Copy()->ReInit();
  G::gameSupport->iapHandler->CheckAdditionalIAP();
  if (G::asset->shouldReinit) G::asset->ReInit();
}

// Needs the clock that time->Init() sets, since these stamps go into the save record.
void StampFirstStart() {
  UserData& player = *G::userData;
  // The clock is read once and the value handed from right to left, so the three stamps are equal.
  // Separate reads could fall on either side of a second.
  player.Stats.FirstPlayTime = player.Currencies.InfiniteEnergy = player.firstStartTime = G::time->NowUnixTimeStamp();
  player.ClaimData.LastDailyGemClaimTime = G::time->NowDateTime();
  // Cleared only now, because Init() and InitManagers() still branch on it before this point.
  // Later steps see a returning player.
  G::firstTimePlaying = false;
  G::gameSupport->trackingHandler->TrackFTUEGameplay("Gameplay_Intro");
  G::gameSupport->trackingHandler->TrackUnlockNewSpa(1, {});
}

// Runs once per start, after the clock, the first-start stamps and the database override are in
// place, so that the managers begin with the final values.
void InitializeManagers() {
  G::interstitialAdHandler->DoInitialize();
  G::networkService->DoInitialize();
  G::animationQueueService->DoInitialize();
  G::currencyTweens->DoInitialize();
  G::inventoryService->DoInitialize();
  // ResetLevelServices() calls this again for each level, so DoStart() has to bear repeated calls.
  G::gameTimeManager->DoStart();
  G::ReturningPlayerManager->CheckReturningPlayerEligibility();
  G::popupAutoSurfaceManager->Init();
  G::customerStatusManager->Init();
  G::DollarDashManager->DoInitialize();
  G::ChainedOfferManager->Init();
  G::loWinStreakManager->DoInitialize();
  G::loWinStreakBuffManager->DoInitialize();
  G::loSpaRushManager->DoInitialize();
  G::timeLimitedSpaManager->DoInitialize();
  G::liveEventManager->Init();
  G::homeDecorManager->DoInitialize();
  G::collectionBookManager->DoInitialize();
  G::ComboManager->Init();
  G::EndlessLevelManager->DoInitialized();
  G::ThematicOfferManager->DoInitialized();
}

// What both kinds of level need renewed before they start, so that nothing counted in the last
// level leaks into the next.
void ResetLevelServices() {
  G::levelProgress = std::make_shared<LevelProgress>();
  G::customerFactory->DoStart();
  G::gameTimeManager->DoStart();
  G::nearMissService->ResetRVCount();
  G::customerStatusManager->Reset();
  G::statusEffectService->Reset();
  // Renewed before the level starters pass it on, so that the new level doesn't share a token with
  // the previous one.
  G::cancellationToken = {};
}

}  // namespace

void G::Init(Ref<Main> inMain) {
  CopySceneReferences(inMain);
  StaticConstruct();
  iPhoneX = Screen::Aspect() <= kTallScreenAspect;
  Load();
  ui->Init(main);
  uiRoot->Init();
  // firstTimePlaying has to be settled by here, since this step and the asset load below both
  // depend on it.
  AssetUtil::Init(firstTimePlaying);
  dbService->Init();
  // The lambda captures nothing: main is the static field, read when the callback runs.
  gameSupport->Init(main, [](const std::string& val) { main->OnInternetAvailabilityChanged(val); });
  // Not awaited, so Init() returns while the assets still load. InitManagers() waits for
  // asset->initialized before it loads the lobby.
  Detach(asset->Init(firstTimePlaying));
  audioPlayer->Init();
}

void G::Start() {
  // Zero means that no local notification launched the game. A type of 3 is passed on as "3", and
  // the session is tracked as begun from a notification.
  const int notificationType = gameSupport->nativeWrapper->GetLaunchedFromLocalNotificationType();
  if (notificationType != 0) main->OnReceivedLocalNotification(std::to_string(notificationType));
  gameSupport->trackingHandler->TrackSessionBegin(notificationType != 0);
  Detach(sceneLoader->CheckBundle(true));
}

Task<> G::InitManagers(int64_t onlineTime) {
  const double deadline = Frame::Time() + kPublisherSdkPatienceSeconds;
  // If Frame::Time() is 5 on entry, the wait ends at 15 at the latest, so an SDK that never
  // answers only delays the start.
  co_await Until([deadline] { return PublisherSdk::IsInitialized() || Frame::Time() >= deadline; });

  RereadDownloadedContent();
  // Comes before each step below that stamps or compares times, such as StampFirstStart() and
  // HasSessionLapsed().
  time->Init(onlineTime);
  F::PlayerDataLoaded(userData->updateUser, "");
  gameSupport->trackingHandler->TrackGameStart();
  if (firstTimePlaying) StampFirstStart();
  AddOfflineTime();
  // Follows the second read of the tables and precedes the managers, so that they start with the
  // overridden values.
  dbService->ApplyDBOverride();
  InitializeManagers();
  // This wait has no deadline, unlike the one for the SDK: the lobby isn't loaded without the
  // assets.
  co_await Until([] { return asset->initialized; });

  if (HasSessionLapsed(userData->lastPausedTimeStamp)) {
    StartPopupSession();
    F::SetNewSession();
    // Moves the mark to now, so that the pause just handled isn't taken for a lapsed session
    // again.
    userData->lastPausedTimeStamp = time->NowUnixTimeStamp();
  }
  SaveNotices::ShowReading();
  co_await RefreshOnlineDataAndLoadLobby(false);
  SetGameReady(true);
  // Has to follow SetGameReady(true), because SuspendGame() returns at once while the game isn't
  // ready and the pause would be lost.
  CatchUpPauseWhileStarting();
  gameSupport->trackingHandler->TrackColdStartTime();
  if (!Parameter::BYPASS_SERVER) co_await compensationManager->TryClaimCompensation();
  nearMissService->SetOufOfCustomerConfigSegment();
}

bool G::HasSessionLapsed(int64_t pausedAt) {
  // The comparison is strict: with a limit of 1800, a pause of 1800 seconds keeps the session and
  // 1801 ends it. A pausedAt later than now gives a negative difference and keeps it too.
  return time->NowUnixTimeStamp() - pausedAt > gameConfig->generalConfig.sessionResetInSeconds;
}

void G::StartPopupSession() {
  popupAutoSurfaceManager->ResetSessionLimit();
  popupAutoSurfaceManager->SetTriggerAutoSurface(AutoSurfaceSource::SessionStart);
  collectionBookManager->ResetSessionVIPInviteNotif();
}

// Offers and events are refreshed one after the other before the lobby loads, so that it opens on
// current data. The start passes false for a first load, and true reloads a lobby.
Task<> G::RefreshOnlineDataAndLoadLobby(bool fromCloudSave) {
  gameSettings->DoInitialize();
  sagaMapHandler->DoInitialize();
  co_await rawOfferDataProvider->RefreshOccasionData();
  sceneLoader->AddLoadingProgress("Finished refresh occasion data", "RefreshOnlineDataAndLoadLobby");
  co_await specialEventService->RefreshSpecialEvents();
  sceneLoader->AddLoadingProgress("Finished refresh special events", "RefreshOnlineDataAndLoadLobby");

  // Has to be cleared before the reload, so that the new lobby doesn't find its queue already
  // marked as finished.
  if (fromCloudSave) lobbyQueue->queueFinishedOnce = false;
  co_await (fromCloudSave ? sceneLoader->ReloadLobby() : sceneLoader->FirstLoad(true));
  currencyTweens->ResetAllValues();
  sceneLoader->FinishLoadingProgress("Game Start");
}

void G::SetGameReady(bool val) {
  if (val) {
    gameSupport->trackingHandler->TrackGameplayReady();
    // InitManagers() has passed this flag on by now, so it is spent.
    userData->updateUser = false;
  }
  gameReady = val;
}

void G::StartLevelManager() {
  ResetLevelServices();
  Detach(levelEventManager->StartAsync(cancellationToken));
}

void G::StartTLSLevelManager() {
  // Reads and clears the flag in one step, so one watched advert counts for one level: this start
  // stores true, and the next stores false unless another was watched.
  levelDataStorage->isLevelWithPreLevelExtraFromRV = std::exchange(userData->AdData.hasWatchedPreLevelExtraRV, false);
  levelDataStorage->isUsingPremiumManagerRentFromRV =
      std::exchange(userData->AdData.hasWatchedPremiumManagerRentRV, false);
  levelDataStorage->skipTLSFtue = timeLimitedSpaManager->IsFTUECompleted(userData->timeLimitedSpaData.currentLevel);
  ResetLevelServices();
  Detach(levelEventManager->StartTLSAsync(cancellationToken));
  timeLimitedSpaManager->CacheTLSLastProgress();
}

LevelInfoData G::LastLevelInfoData() {
  return levelDataStorage->isLastPlayedTLSLevel ? levelDataStorage->LevelInfo : sagaMapService->levelInfoData;
}

bool G::ClaimWhatsNewReward() {
  const auto& general = gameConfig->generalConfig;
  // The order of the conditions matters: TryDeposit() changes the balance, so it runs only once
  // both checks before it have passed.
  return general.showWhatsNewForThisVersion && userData->isWhatsNewTarget &&
         playerCurrencyService->TryDeposit(PlayerCurrency(general.whatsNewReward),
                                           CurrencyOperationContext::UpdateApp());
}

Task<> G::OnAutoPlay() { return NextFrame(); }

void G::OnPlatformServiceSignedIn(const std::string& val) {
  // The text "0" reports a failed sign-in, and other values are the player's id. A failure leaves
  // the id from an earlier sign-in in place.
  platformServiceSignedIn = val != "0";
  platformServiceProcessing = false;
  if (platformServiceSignedIn) platformServiceId = val;
  // Before the game is ready only the fields above are set, and purchases aren't started from
  // here.
  if (gameReady) OnGooglePlaySignedIn(platformServiceSignedIn);
}

void G::OnGooglePlaySignedIn(bool success) {
  if (success) gameSupport->iapHandler->InitIAP(false);
}

// Keeps only the latest address: a second one replaces the first, read or not.
void G::OnReceiveURLScheme(const std::string& val) { urlScheme = val; }
