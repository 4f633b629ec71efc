#include "ui/lobby/lobby_queue.h"

#include "app/g.h"
#include "app/scenes/scene_loader.h"
#include "app/signals/f.h"
#include "assets/bundle_download_manager.h"
#include "data/liveevents/live_event_manager.h"
#include "engine/core/log.h"
#include "events/endless_level/endless_level_hud.h"
#include "events/endless_level/endless_level_manager.h"
#include "events/time_limited_spa/time_limited_spa_badge.h"
#include "events/time_limited_spa/time_limited_spa_manager.h"
#include "framework/time_manager.h"
#include "meta/home_decor/home_decor_manager.h"
#include "offers/thematic_offer_manager.h"
#include "simulation/level/level_data_storage.h"
#include "simulation/tutorials/tutorial_service.h"
#include "ui/hub/popup_handler.h"
#include "ui/lobby/lobby_ui.h"

namespace {

// The lobby's load lowers the touch blocker when it ends, so a flow that blocked input before would be left bare.
bool IsLobbyQuiet() {
  return !G::sceneLoader->IsLoading && !G::popupHandler->HasAnyOpenPopups() && !G::tutorialService->IsRunning();
}

}  // namespace

void LobbyQueue::RenewMasterToken(CancellationToken cancellation) {
  // The old source is dropped, not cancelled: flows still holding its token run on.
  masterCancellationTokenSource.emplace();
  masterToken = CancellationToken::Either(masterCancellationTokenSource->Token(), std::move(cancellation));
}

void LobbyQueue::Queue(const char* name, Task<bool> (LobbyQueue::*flow)(CancellationToken)) {
  TryAddToQueue({name, [this, flow] { return (this->*flow)(MasterToken()); }});
}

void LobbyQueue::Queue(const char* name, Task<bool> (LobbyQueue::*flow)()) {
  TryAddToQueue({name, [this, flow] { return (this->*flow)(); }});
}

Task<> LobbyQueue::ShowLobby(CancellationToken cancellation) {
  co_await Until([this] { return isSagaMapWindowLoaded; });
  isSagaMapWindowLoaded = false;
  RenewMasterToken(std::move(cancellation));
  G::lobbyUI->CheckTapToPlayReminder();
  StopQueue();
  returnToSurface = false;
  preLevelFlowTriggered = false;
  allowClickChest = false;
  if (!G::time->synced) Detach(G::ResyncTime(true));
  CheckDownloadAdditionBundlesFlow();
  Detach(TryFetchLiveEventSchedule());

  // Taken now, so that a saga level opened by the pre-level flow does not read the endless level's record.
  const bool afterEndlessLevel = G::levelDataStorage && std::exchange(G::levelDataStorage->isEndlessLevel, false);

  Queue(WhatsNewFlowKey, &LobbyQueue::WhatsNewFlow);
  Queue(LevelCompletedFlowKey, &LobbyQueue::LevelCompletedFlow);
  Queue(MiniGameCompletedFlowKey, &LobbyQueue::MiniGameCompletedFlow);
  Queue(EventClaimFlowKey, &LobbyQueue::EventClaimFlow);
  Queue(EventCheckScheduleKey, &LobbyQueue::CheckScheduleFlow);
  Queue(ProgressiveNoAdsOffer, &LobbyQueue::ProgressiveNoAdsOfferFlow);
  Queue(CheckChainOfferKey, &LobbyQueue::CheckChainOffer);
  Queue(PopupAutoSurfaceFlowKey, &LobbyQueue::PopupAutoSurfaceFlow);
  Queue(TryClaimChest, &LobbyQueue::ClaimChestFlow);
  Queue(TryClaimCollection, &LobbyQueue::ClaimCollectionFlow);
  Queue(LevelChestClaim, &LobbyQueue::LevelChestClaimFlow);
  Queue(RateUsFlowKey, &LobbyQueue::RateUsFlow);
  Queue(LotteryWheelFlowKey, &LobbyQueue::LotteryWheelFlow);
  Queue(CheckCollectionBookProgressKey, &LobbyQueue::CheckCollectionBookProgress);
  Queue(TutorialFlowKey, &LobbyQueue::TutorialFlow);
  Queue(InterstitialAdsOfferUnlockKey, &LobbyQueue::InterstitialAdsOfferUnlockFlow);
  Queue(PreLevelFlowKey, &LobbyQueue::PreLevelFlow);
  TryAddToQueue({EndlessLevelPreLevelFlowKey,
                 [this, afterEndlessLevel] { return EndlessLevelPreLevelFlow(MasterToken(), afterEndlessLevel); }});
  Queue(NoInternetFlowKey, &LobbyQueue::NoInternetFlow);
  Queue(CheckAdCooldownKey, &LobbyQueue::CheckAdCooldown);
  Queue(CheckHomeDecorKey, &LobbyQueue::CheckHomeDecor);
  Queue(RefreshChestViewKey, &LobbyQueue::RefreshChestView);

  co_await DequeueItem();
  G::lobbyUI->CheckShowTemporaryNoAdsReminderTooltip();
}

Task<> LobbyQueue::ShowTLSLobby(CancellationToken cancellation) {
  co_await Until([this] { return isSagaMapWindowLoaded; });
  isSagaMapWindowLoaded = false;
  RenewMasterToken(std::move(cancellation));
  G::lobbyUI->CheckTapToPlayReminder();
  StopQueue();
  returnToSurface = false;
  preLevelFlowTriggered = false;
  allowClickChest = false;

  Queue(LevelCompletedFlowKey, &LobbyQueue::LevelCompletedFlow_TLS);
  Queue(PopupAutoSurfaceFlowKey, &LobbyQueue::PopupAutoSurfaceFlow);
  Queue(CheckCollectionBookProgressKey, &LobbyQueue::CheckCollectionBookProgress);
  Queue(TutorialFlowKey, &LobbyQueue::TutorialFlow);
  Queue(CheckHomeDecorKey, &LobbyQueue::CheckHomeDecor);

  co_await DequeueItem();
  allowClickChest = true;
}

bool LobbyQueue::TryAddToQueue(QueueItem item) {
  if (std::ranges::any_of(queue, [&](const QueueItem& queued) { return queued.Name == item.Name; })) return false;
  queue.push_back(std::move(item));
  return true;
}

std::vector<std::string> LobbyQueue::QueuedNames() const {
  std::vector<std::string> names;
  for (const QueueItem& item : queue) names.push_back(item.Name);
  return names;
}

void LobbyQueue::StopQueue() {
  queue.clear();
  queueActive = false;
  ++generation;
}

Task<bool> LobbyQueue::RunFlow(QueueItem item) {
  // A flow that fails must not leave the lobby dead: the run goes on with the next one.
  try {
    co_return co_await item.Task();
  } catch (const Cancelled&) {
    throw;
  } catch (const std::exception& failure) {
    Log::Error("The lobby flow {} failed: {}", item.Name, failure.what());
  }
  F::BlockInput(false, false, "LobbyQueue");
  co_return true;
}

Task<> LobbyQueue::DequeueItem() {
  if (queueActive) co_return;
  queueActive = true;
  const int run = generation;
  try {
    while (true) {
      co_await Until(IsLobbyQuiet);
      if (run != generation) co_return;
      if (queue.empty()) {
        queueActive = false;
        queueFinishedOnce = true;
        co_return;
      }
      QueueItem item = std::move(queue.front());
      queue.erase(queue.begin());
      const bool goOn = co_await RunFlow(std::move(item));
      if (run != generation) co_return;
      if (!goOn) {
        queueActive = false;
        co_return;
      }
    }
  } catch (const Cancelled&) {
    // A cancelled lobby visit lets the next one start its own run.
    if (run == generation) queueActive = false;
  }
}

// The clock's answer after a return from the background brings what the return brings, once. The lobby's entry has
// already taken the map's "loaded" mark by the time the player can leave the game, so that mark would stop every
// return; and an answer to the entry's own resync, or one that comes late, after the entry has queued its flows,
// would run the popups' pass a second time. So only a return that no entry has met since is surfaced here.
void LobbyQueue::OnAppResume() {
  if (!masterCancellationTokenSource) return;
  if (G::sceneLoader->StageType != StageType::Lobby || G::sceneLoader->IsLoading) return;
  if (!std::exchange(returnToSurface, false)) return;
  const size_t queuedBefore = queue.size();
  Queue(NoInternetFlowKey, &LobbyQueue::NoInternetFlow);
  Queue(PopupAutoSurfaceFlowKey, &LobbyQueue::PopupAutoSurfaceFlow);
  if (queuedBefore == 0) Detach(DequeueItem());
}

Task<> LobbyQueue::TryFetchLiveEventSchedule() {
  co_await G::liveEventManager->GetScheduledLiveEvents(false);
  G::liveEventManager->CheckScheduledLiveEvents();
  co_await G::timeLimitedSpaManager->CheckTimeLimitedSpaEvent();
  co_await G::EndlessLevelManager->CheckEndlessLevelEvent();
  co_await G::ThematicOfferManager->CheckThematicOfferEvent();
}

Task<> LobbyQueue::RefreshLiveEvents(CancellationToken cancellation) {
  RenewMasterToken(std::move(cancellation));
  co_await CheckScheduleFlow(MasterToken());
  LobbyUI& lobby = *G::lobbyUI;
  lobby.SetupEventBadges();
  if (lobby.timeLimitedSpaBadge) lobby.timeLimitedSpaBadge->Setup();
  if (lobby.endlessLevelHUD) lobby.endlessLevelHUD->Setup();
  lobby.SortLeftBadges();
}

void LobbyQueue::CheckDownloadAdditionBundlesFlow() {
  G::bundleDownloadManager->TryDownloadLocationBundles();
  G::liveEventManager->TryDownloadAdditionalBundles();
  G::timeLimitedSpaManager->TryDownloadAdditionalBundles();
  G::homeDecorManager->TryDownloadAdditionalBundles();
}
