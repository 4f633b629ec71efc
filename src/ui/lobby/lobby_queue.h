// Runs the lobby's claims, checks and popups one at a time, each time the player arrives in the lobby.
#pragma once

#include "engine/core/task.h"

class ISpecialEventBadge;
class ISpecialEventHandler;

class LobbyQueue {
 public:
  // True lets the next flow follow; false means that the flow opened a window that resumes the queue when it closes.
  using Flow = std::function<Task<bool>()>;
  struct QueueItem {
    std::string Name;
    Flow Task;
  };

  static constexpr const char* WhatsNewFlowKey = "whats_new";
  static constexpr const char* LevelCompletedFlowKey = "level_completed";
  static constexpr const char* MiniGameCompletedFlowKey = "minigame_completed";
  static constexpr const char* EventClaimFlowKey = "event_claim";
  static constexpr const char* EventCheckScheduleKey = "event_check_schedule";
  static constexpr const char* ProgressiveNoAdsOffer = "progressive_no_ads_offer";
  static constexpr const char* CheckChainOfferKey = "check_chain_offer";
  static constexpr const char* PopupAutoSurfaceFlowKey = "popup_auto_surface";
  static constexpr const char* TryClaimChest = "claim_chest";
  static constexpr const char* TryClaimCollection = "claim_collection";
  static constexpr const char* LevelChestClaim = "level_chest_claim";
  static constexpr const char* RateUsFlowKey = "rate_us";
  static constexpr const char* LotteryWheelFlowKey = "lottery_wheel";
  static constexpr const char* CheckCollectionBookProgressKey = "check_collection_book";
  static constexpr const char* TutorialFlowKey = "tutorial";
  static constexpr const char* InterstitialAdsOfferUnlockKey = "interstitial_ads_offer_unlock";
  static constexpr const char* PreLevelFlowKey = "pre_level";
  static constexpr const char* EndlessLevelPreLevelFlowKey = "endless_level_pre_level";
  static constexpr const char* NoInternetFlowKey = "no_internet";
  static constexpr const char* CheckAdCooldownKey = "check_ad_cooldown";
  static constexpr const char* CheckHomeDecorKey = "check_home_decor";
  static constexpr const char* RefreshChestViewKey = "refresh_chest_view";

  Task<> ShowLobby(CancellationToken cancellation);
  Task<> ShowTLSLobby(CancellationToken cancellation);
  void StopQueue();
  Task<> DequeueItem();
  // A return from the background that its clock's answer is still to surface: a lobby entry queues its own flows.
  void NoteAppReturn() { returnToSurface = true; }
  void OnAppResume();
  Task<> RefreshLiveEvents(CancellationToken cancellation);
  void CheckDownloadAdditionBundlesFlow();
  Task<bool> CheckCollectionBookProgress();
  Task<> TryAnimateSagaMapKeyClaim();
  // Opens the piggy window when its pot is due to show by itself; true when it opened.
  Task<bool> TryPopPiggy(CancellationToken token);

  // The token of the present lobby visit. A flow is given the one of the moment it starts, not when it is queued.
  CancellationToken MasterToken() const { return masterToken; }
  // The names of the flows still to run, first to run first.
  std::vector<std::string> QueuedNames() const;

  bool isSagaMapWindowLoaded = false;
  bool preLevelFlowTriggered = false;
  bool allowClickChest = false;
  bool spawnCoinParticle = false;
  bool spawnGemParticle = false;
  int64_t cachedGemAmount = 0;
  bool tlsAnimateCompletedLevelView = false;
  std::vector<QueueItem> queue;
  std::optional<CancellationSource> masterCancellationTokenSource;
  bool queueActive = false;
  bool queueFinishedOnce = false;

 private:
  bool returnToSurface = false;
  bool TryAddToQueue(QueueItem item);
  Task<> TryFetchLiveEventSchedule();
  void RenewMasterToken(CancellationToken cancellation);
  // Queues a flow that takes the master token of the moment it starts.
  void Queue(const char* name, Task<bool> (LobbyQueue::*flow)(CancellationToken));
  void Queue(const char* name, Task<bool> (LobbyQueue::*flow)());
  Task<bool> RunFlow(QueueItem item);

  // Level ends
  Task<bool> LevelCompletedFlow(CancellationToken token);
  Task<bool> LevelCompletedFlow_TLS();
  Task<bool> MiniGameCompletedFlow(CancellationToken token);
  Task<bool> ClaimChestFlow();
  Task<bool> ClaimCollectionFlow();
  Task<bool> LevelChestClaimFlow();
  Task<bool> RefreshChestView();
  void AnimateEventBadgesAfterLevel();

  // Events, offers and adverts
  // Which events have a prize due, decided once before any is claimed.
  struct EventClaims {
    bool spaPass = false, dollarDash = false, spaRush = false, winStreak = false, winStreakBuff = false;
  };
  Task<bool> EventClaimFlow(CancellationToken token);
  Task<> AnimateStarsAndEndlessPoints();
  EventClaims DueEventClaims() const;
  Task<> ClaimEventsOneByOne(EventClaims claims, CancellationToken token);
  Task<> ClaimEventsAfterTheBadges(EventClaims claims, CancellationToken token);
  // The spa pass's badge on the lobby's special-event panel and its handler, or nulls.
  std::pair<ISpecialEventBadge*, ISpecialEventHandler*> SpaPassBadge() const;
  Task<> ClaimSpaPass(CancellationToken token);
  Task<> PopPiggyAndWait(CancellationToken token);
  Task<bool> CheckScheduleFlow(CancellationToken token);
  Task<bool> ProgressiveNoAdsOfferFlow(CancellationToken token);
  Task<bool> CheckChainOffer();
  Task<bool> PopupAutoSurfaceFlow(CancellationToken token);
  Task<bool> InterstitialAdsOfferUnlockFlow(CancellationToken token);
  Task<bool> CheckAdCooldown();

  // Prompts and checks
  Task<bool> WhatsNewFlow(CancellationToken token);
  Task<bool> RateUsFlow(CancellationToken token);
  Task<bool> LotteryWheelFlow(CancellationToken token);
  Task<bool> TutorialFlow(CancellationToken token);
  Task<bool> PreLevelFlow(CancellationToken token);
  Task<bool> EndlessLevelPreLevelFlow(CancellationToken token, bool afterEndlessLevel);
  Task<bool> NoInternetFlow(CancellationToken token);
  Task<bool> CheckHomeDecor();

  CancellationToken masterToken;
  // A stopped run may still be inside a flow. When that flow ends, the run finds a newer generation and leaves
  // the queue, and its flags, to the run of the newer lobby entry.
  int generation = 0;
};
