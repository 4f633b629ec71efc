// The running game: the fixed-step loop with its autosave, and the reactions to pause, resume, network and quit.
#include "app/g.h"
#include "app/game_support.h"
#include "app/parameter.h"
#include "app/scenes/scene_loader.h"
#include "app/scenes/stage_type.h"
#include "app/signals/f.h"
#include "assets/asset_manager.h"
#include "data/liveevents/live_event_manager.h"
#include "data/save/user_data.h"
#include "events/dollar_dash/dollar_dash_manager.h"
#include "events/endless_level/endless_level_manager.h"
#include "events/spa_rush/lo_spa_rush_manager.h"
#include "events/special_event_service.h"
#include "events/time_limited_spa/time_limited_spa_manager.h"
#include "events/win_streak/lo_win_streak_buff_manager.h"
#include "events/win_streak/lo_win_streak_manager.h"
#include "framework/app_manager.h"
#include "framework/native/native_wrapper.h"
#include "framework/time_manager.h"
#include "framework/util/util.h"
#include "framework/zoq.h"
#include "offers/chained_offer/chained_offer_manager.h"
#include "offers/raw_offer_data_provider.h"
#include "offers/thematic_offer_manager.h"
#include "platform/storage/preferences.h"
#include "presentation/hud/hud_presentation_factory.h"
#include "server/inbox_manager.h"
#include "server/request_handle.h"
#include "server/server_util.h"
#include "services/ads/interstitial_ad_handler.h"
#include "services/ads/rewarded_ad_handler.h"
#include "services/notifications/notification_handler.h"
#include "services/tracking/tracking_data.h"
#include "services/tracking/tracking_handler.h"
#include "services/tracking/tracking_manager.h"
#include "simulation/customers/customer_factory.h"
#include "simulation/customers/customer_status_manager.h"
#include "simulation/level/game_time_manager.h"
#include "simulation/level/level_settlement.h"
#include "simulation/stations/combo_manager.h"
#include "social/social_handler.h"
#include "ui/animation/currency_tweens.h"
#include "ui/energy/energy_service.h"
#include "ui/lobby/lobby_queue.h"
#include "ui/lobby/lobby_ui.h"

namespace {

bool IsRunning() { return G::initialized && G::gameReady; }

void RunFixedStep(float step) {
  G::gameSupport->Update(step);
  G::customerFactory->DoTick();
  G::currencyTweens->DoTick();
  G::energyService->DoTick();
  G::specialEventService->DoTick(step);
  G::rawOfferDataProvider->DoTick(step);
  G::interstitialAdHandler->DoTick(step);
  G::liveEventManager->DoTick();
  G::lobbyUI->DoTick(step);
  G::DollarDashManager->DoUpdate(step);
  G::ChainedOfferManager->DoUpdate(step);
  G::loWinStreakManager->DoUpdate(step);
  G::loWinStreakBuffManager->DoUpdate(step);
  G::loSpaRushManager->DoUpdate(step);
  G::timeLimitedSpaManager->DoUpdate(step);
  G::customerStatusManager->DoUpdate(step);
  G::EndlessLevelManager->DoUpdate(step);
  G::ThematicOfferManager->DoUpdate(step);
  if (G::sceneLoader->StageType == StageType::Level) {
    G::gameTimeManager->DoTick(step);
    G::ComboManager->DoTickCombo(step);
  }
}

Task<bool> TrySyncClock() {
  const auto answer = co_await Util::ServerGetTime();
  if (answer) G::time->SyncTime(answer->timestamp() / 1000, 0);
  co_return answer.has_value();
}

Task<bool> TryRenewSession() {
  const auto handle = RequestHandle::New();
  co_await G::gameSupport->socialHandler->CheckAndInitializeSession(handle, true);
  co_return handle->Succeeded();
}

void OnSuspended() {
  // A phone may end a game in the background without a word, so what it has to report goes now.
  Zoq::Tracking()->OnSuspended();
  if (!G::gameReady) {
    G::pausedWhileStarting = G::time->NowUnixTimeStamp();
    G::returnedWhileStarting = false;
    return;
  }
  // A minimised window runs no frames, so a level acting out its end would hold its one write until the player came
  // back, and a phone may end the game before that: the act ends now, as on quit, and its write is made whole.
  LevelSettlement::FinishBeforeClosing();
  G::hudPresentationFactory->OnAppPaused(true);
  G::gameSupport->trackingHandler->trackingData->pauseTimestamp = G::userData->lastPausedTimeStamp =
      G::time->NowUnixTimeStamp();
  // A purchase or an advert only borrows the screen, but the system may still end the game meanwhile.
  G::gameSupport->HasAnyProcess() ? void(G::Save(false)) : G::SuspendGame();
}

void StartSessionsAfterLongPause() {
  TrackingData& tracking = *G::gameSupport->trackingHandler->trackingData;
  tracking.SetStartTime();
  if (G::HasSessionLapsed(tracking.pauseTimestamp)) {
    G::interstitialAdHandler->ResetOnNewSession();
    tracking.GenerateNewSessionID();
    G::gameSupport->trackingHandler->ReportSession();
    F::SetNewSession();
  }
  if (G::HasSessionLapsed(G::userData->lastPausedTimeStamp)) G::StartPopupSession();
}

void OnResumed() {
  if (G::gameSupport->nativeWrapper->IsFromBackground()) {
    G::gameSupport->nativeWrapper->ClearFromBackgroundFlag();
    Detach(Zoq::Inbox()->SyncInbox());
  }
  if (!G::gameReady && G::pausedWhileStarting != 0) G::returnedWhileStarting = true;
  if (G::gameReady) {
    G::lobbyQueue->NoteAppReturn();
    if (!G::time->synced && !G::gameSupport->HasAnyProcess() && !Parameter::BYPASS_SERVER) Detach(G::ResyncTime(false));
    G::hudPresentationFactory->OnAppPaused(false);
    G::gameSupport->trackingHandler->TrackWarmStartTime();
    StartSessionsAfterLongPause();
  }
  G::gameSupport->notificationHandler->CancelAllLocalNotification();
}

}  // namespace

void G::DoUpdate(float dtSec) {
  if (!IsRunning()) return;
  dtBuff += dtSec;
  while (dtBuff > fixedTimeStep) {
    dtBuff -= fixedTimeStep;
    RunFixedStep(fixedTimeStep);
  }
  dtSaveBuff += dtSec;
  if (dtSaveBuff >= SAVE_FREQUENCY_SECONDS) {
    dtSaveBuff -= SAVE_FREQUENCY_SECONDS;
    Save(false);
    // Damage to the store under the running game is found by a read of it, which a save that changes nothing does not
    // make, and mended by the autosave after.
    Preferences::ReadThrough();
  }
}

void G::ApplicationPause(bool isPause) {
  if (initialized) isPause ? OnSuspended() : OnResumed();
}

// A player who leaves within the start's last moments, before the lobby has settled, and comes back days later comes
// back as from any pause: to a new session, with what its start opens.
void G::CatchUpPauseWhileStarting() {
  const int64_t pausedAt = std::exchange(pausedWhileStarting, 0);
  if (pausedAt == 0) return;
  gameSupport->trackingHandler->trackingData->pauseTimestamp = userData->lastPausedTimeStamp = pausedAt;
  SuspendGame();
  if (std::exchange(returnedWhileStarting, false)) OnResumed();
}

// Progress is always kept. Only what depends on a trustworthy clock needs one.
void G::SuspendGame() {
  if (!IsRunning()) return;
  const bool synced = time->synced;
  if (synced) time->SetLastCheck();
  Save(synced);
  if (synced) gameSupport->notificationHandler->ScheduleLocalNotification();
}

Task<> G::ResyncTime(bool /*blockInput*/) {
  if (std::exchange(resyncingTime, true)) co_return;
  const bool answered = co_await TrySyncClock() || (co_await TryRenewSession() && co_await TrySyncClock());
  resyncingTime = false;
  if (!answered) hudPresentationFactory->OnAppPaused(true);
  if (!time->synced) co_return;
  lobbyQueue->OnAppResume();
  rewardedAdHandler->OnAppResume();
  specialEventService->TryRefreshSpecialEvents();
  rawOfferDataProvider->OnAppResume();
}

void G::CheckInternetStatus() {
  if (!IsRunning() || Parameter::BYPASS_SERVER) return;
  time->SetLastCheck();
  Detach(ResyncTime(false));
}

void G::OnInternetAvailabilityChanged(const std::string& val) {
  if (!initialized) return;
  internetAvailable = val == "1";
  if (!internetAvailable) {
    CheckInternetStatus();
  } else if (sceneLoader->StageType == StageType::Lobby) {
    lobbyQueue->CheckDownloadAdditionBundlesFlow();
  }
}

void G::AddOfflineTime() { time->offlineDeltaTime = 0; }

void G::ApplicationQuit() {
  if (!initialized) return;
  // A level that is acting out its end finishes it first, window and all, so that its one write is whole.
  LevelSettlement::FinishBeforeClosing();
  asset->Shutdown();
  SuspendGame();
  AppManager::Instance()->Shutdown();
}
