// The flows of the lobby queue: what a level's end leaves to show, the prompts and checks, and the steps of the
// events and offers that arrive with those features.
#include "app/g.h"
#include "app/network_service.h"
#include "app/rate_us_handler.h"
#include "app/scenes/scene_loader.h"
#include "app/signals/f.h"
#include "commerce/currency/player_currency_service.h"
#include "data/config/game_config.h"
#include "data/liveevents/live_event_manager.h"
#include "data/save/user_data.h"
#include "events/card_collection/card_collection_service.h"
#include "events/dollar_dash/dollar_dash_badge.h"
#include "events/dollar_dash/dollar_dash_manager.h"
#include "events/endless_level/endless_level_hud.h"
#include "events/endless_level/endless_level_manager.h"
#include "events/lottery_wheel/lottery_wheel_handler.h"
#include "events/mini_game/mini_game_manager.h"
#include "events/spa_pass/spa_pass_handler.h"
#include "events/spa_pass/special_event_badge_panel.h"
#include "events/spa_rush/lo_spa_rush_badge.h"
#include "events/spa_rush/lo_spa_rush_manager.h"
#include "events/time_limited_spa/time_limited_spa_manager.h"
#include "events/time_limited_spa/tls_saga_map_window.h"
#include "events/win_streak/lo_win_streak_badge.h"
#include "events/win_streak/lo_win_streak_buff_badge.h"
#include "events/win_streak/lo_win_streak_buff_manager.h"
#include "events/win_streak/lo_win_streak_manager.h"
#include "framework/time_manager.h"
#include "meta/collection_book/collection_book_hud.h"
#include "meta/collection_book/collection_book_manager.h"
#include "meta/home_decor/home_decor_lobby_hud.h"
#include "meta/home_decor/home_decor_manager.h"
#include "meta/saga/saga_map_handler.h"
#include "meta/saga/saga_map_service.h"
#include "offers/chained_offer/chained_offer_manager.h"
#include "offers/piggy_bank/piggy_service.h"
#include "offers/piggy_bank/piggy_ui_helper.h"
#include "offers/thematic_offer_manager.h"
#include "services/ads/interstitial_ad_handler.h"
#include "services/ads/rewarded_ad_handler.h"
#include "simulation/customers/customer_status_manager.h"
#include "simulation/tutorials/tutorial_service.h"
#include "ui/animation/currency_tweens.h"
#include "ui/animation/ui_animation_view.h"
#include "ui/hub/popup_handler.h"
#include "ui/hub/ui_root.h"
#include "ui/lobby/lobby_queue.h"
#include "ui/lobby/lobby_ui.h"
#include "ui/lobby/popup_auto_surface_manager.h"
#include "ui/popups/location_loader_window.h"
#include "ui/popups/no_internet_reason.h"
#include "ui/prelevel/pre_level_handler.h"

namespace {

constexpr float kBeforeLevelRewardsFly = 0.3f;
constexpr float kAfterThirdSubLevel = 1.5f;
constexpr float kGemFlightSpeed = 15000;
constexpr float kBeforeWhatsNew = 2;
constexpr float kAfterWhatsNew = 0.1f;
constexpr float kAfterSpaClaim = 2;
constexpr int64_t kSecondsBetweenNoInternetPopups = 10 * 60;
constexpr int kThirdSubLevel = 2;

// Holds the touch blocker up for as long as it lives, so that a flow that fails still lets go of the lobby.
class BlockedInput {
 public:
  explicit BlockedInput(std::string_view caller) : caller_(caller) { F::BlockInput(true, false, caller_); }
  BlockedInput(const BlockedInput&) = delete;
  BlockedInput& operator=(const BlockedInput&) = delete;
  ~BlockedInput() {
    if (G::uiRoot && G::uiRoot->TouchBlocker.window) F::BlockInput(false, false, caller_);
  }

 private:
  std::string_view caller_;
};

Task<> UntilNoPopupIsOpen() {
  return Until([] { return !G::popupHandler->HasAnyOpenPopups(); });
}

}  // namespace

// --- Level ends

Task<bool> LobbyQueue::LevelCompletedFlow(CancellationToken token) {
  if (!G::preLevelHandler->LevelCompletedFlow) co_return true;
  G::liveEventManager->hasPlayedLevel = true;
  // A won level takes each streak off stake at its end, so these strike only after a lost or abandoned one.
  if (G::userData->loWinStreakData.winStreakAtStake) G::loWinStreakManager->LoseWinStreak();
  if (G::userData->loWinStreakBuffData.winStreakAtStake) G::loWinStreakBuffManager->LoseWinStreakBuff();
  if (G::customerStatusManager->IsVipWinStreakUnlocked() &&
      G::customerStatusManager->vipWinStreakData->winStreakAtStake) {
    G::customerStatusManager->ResetWinStreak();
  }

  const BlockedInput blocked("LevelCompletedFlow");
  co_await Delay(kBeforeLevelRewardsFly, token);
  const auto flights = G::uiRoot->UIAnimationView.window;
  if (spawnCoinParticle) {
    if (G::sagaMapService->LastLevelCompleted.SubLevel >= kThirdSubLevel) co_await Delay(kAfterThirdSubLevel, token);
    co_await flights->TryAnimateCurrency(CurrencyType::Coins, {});
  }
  if (spawnGemParticle) {
    co_await flights->TryAnimateCurrency(CurrencyType::Gems, {}, nullptr, nullptr, kGemFlightSpeed, -1,
                                         static_cast<int>(cachedGemAmount));
  }
  G::currencyTweens->FreezeAllDisplayValue(false);
  spawnCoinParticle = spawnGemParticle = false;
  AnimateEventBadgesAfterLevel();
  co_return true;
}

// The dollar dash's badge shows the cash just counted; a streak's badge plays here only to empty itself after a loss,
// since its gains play with the event claims.
void LobbyQueue::AnimateEventBadgesAfterLevel() {
  LobbyUI& lobby = *G::lobbyUI;
  if (lobby.dollarDashBadge) Detach(lobby.dollarDashBadge->TryAnimateBadge());
  const LOWinStreakManager& streak = *G::loWinStreakManager;
  if (lobby.loWinStreakBadge && streak.pointChanged && streak.GetCurrentPoint() == 0) {
    Detach(lobby.loWinStreakBadge->TryAnimateBadge());
  }
  const LOWinStreakBuffManager& buff = *G::loWinStreakBuffManager;
  if (lobby.loWinStreakBuffBadge && buff.pointChanged && buff.GetCurrentPoint() == 0) {
    Detach(lobby.loWinStreakBuffBadge->TryAnimateBadge());
  }
}

Task<bool> LobbyQueue::LevelCompletedFlow_TLS() {
  if (!G::preLevelHandler->LevelCompletedFlow) co_return true;
  if (std::exchange(tlsAnimateCompletedLevelView, false)) Detach(G::tlsSagaMapWindow->AnimateTLSCompletedLevelView());
  if (G::customerStatusManager->IsVipWinStreakUnlocked() &&
      G::customerStatusManager->vipWinStreakData->winStreakAtStake) {
    G::customerStatusManager->ResetWinStreak();
  }
  G::currencyTweens->FreezeAllDisplayValue(false);
  // The gems of an event level fly later, from the event's own claim.
  spawnCoinParticle = false;
  if (std::exchange(G::homeDecorManager->showStarParticle, false) && G::lobbyUI->homeDecorHUD) {
    G::lobbyUI->homeDecorHUD->TryAnimateProgress();
  }
  co_return true;
}

Task<bool> LobbyQueue::MiniGameCompletedFlow(CancellationToken token) {
  if (!G::miniGameManager->minigameCompletedFlow) co_return true;
  const auto flights = G::uiRoot->UIAnimationView.window;
  if (spawnCoinParticle) co_await flights->TryAnimateCurrency(CurrencyType::Coins, token);
  G::currencyTweens->FreezeDisplayValue(CurrencyType::Coins, false);
  if (spawnGemParticle) co_await flights->TryAnimateCurrency(CurrencyType::Gems, token);
  G::currencyTweens->FreezeDisplayValue(CurrencyType::Gems, false);
  spawnCoinParticle = spawnGemParticle = false;
  co_return true;
}

// The claim windows of cards resume the queue themselves once nothing is left to claim.
Task<bool> LobbyQueue::ClaimChestFlow() { co_return !G::cardCollectionService->TryClaimChest(); }

Task<bool> LobbyQueue::ClaimCollectionFlow() { co_return !G::cardCollectionService->TryClaimCollection(); }

Task<bool> LobbyQueue::LevelChestClaimFlow() {
  SagaMapService& saga = *G::sagaMapService;
  if (const auto withBox = saga.IsLastCompletedLevelWithBox()) {
    co_await G::sagaMapHandler->TryShowLevelBoxClaim(*withBox, false);
  }
  co_await G::sagaMapHandler->TryNewWorldSpaClaim();
  // A claimable chest comes first; its spa is claimed on a later visit.
  if (!saga.IsCurrentChestClaimable()) {
    const int claimed = G::userData->Progress.SageLocationClaimedId;
    const int next = claimed + 1;
    const bool exists = next <= saga.GetMaxSpaId();
    const bool earned = saga.GetTotalChestKeysEarned() >= saga.GetLocationCumulativeKeys(claimed - 1);
    const bool onThisMap = saga.IsSpaInCurrentMap(next);
    if (exists && earned && onThisMap) {
      co_await G::sagaMapHandler->TrySpaLocationClaimFlow(next);
      co_await Delay(kAfterSpaClaim);
    }
  }
  allowClickChest = true;
  co_return true;
}

Task<bool> LobbyQueue::RefreshChestView() {
  F::RefreshChestViews();
  co_return true;
}

Task<> LobbyQueue::TryAnimateSagaMapKeyClaim() {
  if (!std::exchange(G::sagaMapService->ShouldClaimKey, false)) co_return;
  co_await F::SagaMapClaimKey(G::sagaMapService->LastLevelCompleted);
}

// --- Events, offers and adverts

// What was earned since the last visit flies in, then each event whose prize is due opens its popup in turn, always in
// the same order: spa pass, piggy bank, dollar dash, spa rush, win streak and its buff. When every claim is due each
// badge plays just before its own claim; otherwise the badges play together first.
Task<bool> LobbyQueue::EventClaimFlow(CancellationToken token) {
  co_await AnimateStarsAndEndlessPoints();
  const EventClaims claims = DueEventClaims();
  if (claims.spaPass && claims.dollarDash && claims.spaRush && claims.winStreak && claims.winStreakBuff) {
    co_await ClaimEventsOneByOne(claims, token);
  } else {
    co_await ClaimEventsAfterTheBadges(claims, token);
  }
  co_await TryAnimateSagaMapKeyClaim();
  co_return true;
}

Task<> LobbyQueue::AnimateStarsAndEndlessPoints() {
  HomeDecorManager& homeDecor = *G::homeDecorManager;
  if (std::exchange(homeDecor.showStarParticle, false) && G::lobbyUI->homeDecorHUD) {
    co_await G::lobbyUI->homeDecorHUD->TryAnimateReceiveStar(1);
    const auto& config = G::gameConfig->homeDecorConfig;
    const int64_t stars = G::playerCurrencyService->GetCount(CurrencyType::Stars);
    if (!G::userData->homeDecorData.unlocked && stars == config.minStarToUnlock - config.reminderStarDifferential) {
      co_await G::lobbyUI->homeDecorHUD->ShowReminderTooltip(true);
    }
  }
  EndlessLevelManager& endless = *G::EndlessLevelManager;
  if (endless.IsUnlocked() && G::userData->endlessLevelData.isActive &&
      std::exchange(endless.showParticleLobby, false)) {
    co_await G::lobbyUI->endlessLevelHUD->TryAnimateReceivePoints();
  }
}

// Decided once, before any claim: a claim that ends one event must not change what the others do.
LobbyQueue::EventClaims LobbyQueue::DueEventClaims() const {
  const bool introduced = G::userData->Tutorial.HasTutorial(TutorialType::SpaPassIntro, false);
  return {
      .spaPass = introduced && G::spaPassHandler->CanShowPopup(),
      .dollarDash = G::DollarDashManager->CanClaimReward(),
      .spaRush = G::loSpaRushManager->IsLiveOpsAvailable() && G::loSpaRushManager->IsMilestoneReached(),
      .winStreak = G::loWinStreakManager->IsLiveOpsUnlocked() && G::loWinStreakManager->IsMilestoneReached(),
      .winStreakBuff =
          G::loWinStreakBuffManager->IsLiveOpsAvailable() && G::loWinStreakBuffManager->IsMilestoneReached(),
  };
}

Task<> LobbyQueue::ClaimEventsOneByOne(EventClaims claims, CancellationToken token) {
  LobbyUI& lobby = *G::lobbyUI;
  const auto [spaPassBadge, spaPassHandler] = SpaPassBadge();
  if (spaPassBadge && spaPassHandler) {
    {
      const BlockedInput blocked("EventClaimFlow");
      co_await spaPassHandler->TryAnimateBadge(spaPassBadge);
      co_await ClaimSpaPass(token);
    }
    co_await Until([] { return !G::uiRoot->SpaPassPopup.IsOpen(); });
  }
  co_await PopPiggyAndWait(token);
  // The dash's popup opens only for a prize due when the claims were decided.
  if (claims.dollarDash) {
    const BlockedInput blocked("EventClaimFlow");
    co_await G::DollarDashManager->MilestoneReachedFlow();
  }
  {
    const BlockedInput blocked("EventClaimFlow");
    if (lobby.loSpaRushBadge) co_await lobby.loSpaRushBadge->TryAnimateBadge();
    co_await G::loSpaRushManager->MilestoneReachedFlow();
  }
  {
    const BlockedInput blocked("EventClaimFlow");
    if (lobby.loWinStreakBadge) co_await lobby.loWinStreakBadge->TryAnimateBadge();
    co_await G::loWinStreakManager->MilestoneReachedFlow();
  }
  {
    const BlockedInput blocked("EventClaimFlow");
    if (lobby.loWinStreakBuffBadge) co_await lobby.loWinStreakBuffBadge->TryAnimateBadge();
    co_await G::loWinStreakBuffManager->MilestoneReachedFlow();
  }
}

Task<> LobbyQueue::ClaimEventsAfterTheBadges(EventClaims claims, CancellationToken token) {
  LobbyUI& lobby = *G::lobbyUI;
  {
    const auto [spaPassBadge, spaPassHandler] = SpaPassBadge();
    std::vector<AnyTask> badges;
    if (spaPassBadge && spaPassHandler) badges.push_back(spaPassHandler->TryAnimateBadge(spaPassBadge));
    if (lobby.loWinStreakBadge) badges.push_back(lobby.loWinStreakBadge->TryAnimateBadge());
    if (lobby.loWinStreakBuffBadge) badges.push_back(lobby.loWinStreakBuffBadge->TryAnimateBadge());
    if (lobby.loSpaRushBadge) badges.push_back(lobby.loSpaRushBadge->TryAnimateBadge());
    // A claim to come keeps the player's hands off while the badges play; the dollar dash blocks on its own.
    const bool claimsToCome = claims.spaPass || claims.spaRush || claims.winStreak || claims.winStreakBuff;
    F::BlockInput(claimsToCome, false, "EventClaimFlow");
    co_await WhenAll(std::move(badges));
    if (claimsToCome) F::BlockInput(false, false, "EventClaimFlow");
  }
  if (claims.spaPass) {
    {
      const BlockedInput blocked("EventClaimFlow");
      co_await ClaimSpaPass(token);
    }
    co_await Until([] { return !G::uiRoot->SpaPassPopup.IsOpen(); });
  }
  co_await PopPiggyAndWait(token);
  if (claims.dollarDash) {
    const BlockedInput blocked("EventClaimFlow");
    co_await G::DollarDashManager->MilestoneReachedFlow();
  }
  if (claims.spaRush) {
    {
      const BlockedInput blocked("EventClaimFlow");
      co_await G::loSpaRushManager->MilestoneReachedFlow();
    }
    co_await Until([] { return !G::uiRoot->LOSpaRushPopup.IsOpen(); });
  }
  if (claims.winStreak) {
    const BlockedInput blocked("EventClaimFlow");
    co_await G::loWinStreakManager->MilestoneReachedFlow();
  }
}

std::pair<ISpecialEventBadge*, ISpecialEventHandler*> LobbyQueue::SpaPassBadge() const {
  const int type = G::spaPassHandler->GetEventType();
  const auto& panel = G::lobbyUI->specialEventBadgePanel;
  ISpecialEventBadge* badge = panel ? panel->GetBadgeFromType(type) : nullptr;
  return {badge, badge ? SpecialEventBadgePanel::GetHandlerFromType(type) : nullptr};
}

// The spa pass pops up by itself at most once for each tier.
Task<> LobbyQueue::ClaimSpaPass(CancellationToken token) {
  co_await G::spaPassHandler->PopupFlow(token);
  G::popupAutoSurfaceManager->SetPopupAsShown(AutoSurfacingPopupType::SpaPass);
  SpaPassPlayerData& pass = G::userData->PlayerSpecialEvents.SpaPass;
  if (pass.Id != 0) pass.lastTierEventClaimAutoPopup = pass.CurrentTier;
}

// The piggy window's own closing would go on with the queue, but this flow is still running it, so it waits here.
Task<> LobbyQueue::PopPiggyAndWait(CancellationToken token) {
  if (co_await TryPopPiggy(token)) co_await G::uiRoot->PiggyMainWindow.WaitForWindowClose(token);
}

// The pot opens by itself over the lobby only: a claim flow that is still running when the player has gone on into a
// level would otherwise open it over the level's start or its result.
Task<bool> LobbyQueue::TryPopPiggy(CancellationToken token) {
  if (token.IsCancelled() || G::sceneLoader->StageType != StageType::Lobby || G::sceneLoader->IsLoading)
    co_return false;
  std::shared_ptr<const PiggyOfferData> piggy;
  bool lastChance = false;
  if (!G::piggyUiHelper->CanPopPiggy(piggy, lastChance)) co_return false;
  {
    const BlockedInput blocked("TryPopPiggy");
    G::piggyUiHelper->PopPiggy(G::uiRoot->PiggyMainWindow, *piggy, lastChance);
    G::popupAutoSurfaceManager->SetPopupAsShown(AutoSurfacingPopupType::PiggyBank);
  }
  co_return G::uiRoot->PiggyMainWindow.IsOpen();
}

// The events ask the server for their schedules: a slow answer holds up neither the other events nor the queue.
Task<bool> LobbyQueue::CheckScheduleFlow(CancellationToken token) {
  G::liveEventManager->CheckScheduledLiveEvents();
  Detach(G::DollarDashManager->CheckSchedule());
  Detach(G::loWinStreakManager->CheckSchedule());
  Detach(G::loSpaRushManager->CheckSchedule());
  Detach(G::loWinStreakBuffManager->CheckSchedule());
  Detach(G::timeLimitedSpaManager->CheckTimeLimitedSpaEvent());
  Detach(G::EndlessLevelManager->CheckEndlessLevelEvent());
  Detach(G::ThematicOfferManager->CheckThematicOfferEvent());
  G::lobbyUI->SortLeftBadges();
  co_return true;
}

Task<bool> LobbyQueue::ProgressiveNoAdsOfferFlow(CancellationToken token) {
  if (G::interstitialAdHandler->IsInterstitialAdUnlocked()) G::interstitialAdHandler->CheckProgressiveOfferTimer();
  co_return true;
}

// A chain still locked at start-up may open once the player reaches its level in this run.
Task<bool> LobbyQueue::CheckChainOffer() {
  G::ChainedOfferManager->CheckForReappear();
  co_return true;
}

Task<bool> LobbyQueue::PopupAutoSurfaceFlow(CancellationToken token) {
  PopupAutoSurfaceManager& surfacing = *G::popupAutoSurfaceManager;
  surfacing.ResetDailyLimit(false);
  if (G::lobbyUI->currState == LobbyState::Normal) co_await surfacing.StartFirstUnlockedAutoSurface(token);
  co_await surfacing.StartAutoSurface(token);
  co_return true;
}

// The no-ads display shows how it unlocked once per saved game, on the first lobby where the offer or a running
// temporary no-ads period is there to see.
Task<bool> LobbyQueue::InterstitialAdsOfferUnlockFlow(CancellationToken token) {
  const InterstitialAdHandler& interstitials = *G::interstitialAdHandler;
  AdData& ads = G::userData->AdData;
  const bool unlocked = interstitials.IsInterstitialAdUnlocked() || ads.InterstitialAdsTotal > 0;
  const bool offer = interstitials.IsInterstitialAdOfferUnlocked();
  const bool temporary = interstitials.IsTemporaryNoAdsActive();
  if ((temporary || (unlocked && offer)) && !ads.hasShownUnlockNoAdsHUDAnimation) {
    G::lobbyUI->AnimateTemporaryNoAdsHUD("Unlock");
    ads.hasShownUnlockNoAdsHUDAnimation = true;
  }
  co_return true;
}

Task<bool> LobbyQueue::CheckAdCooldown() {
  G::rewardedAdHandler->CheckAdCooldown();
  co_await NextFrame();
  co_return true;
}

// --- Prompts and checks

Task<bool> LobbyQueue::WhatsNewFlow(CancellationToken token) {
  if (G::gameConfig->generalConfig.showWhatsNewForThisVersion && G::userData->isWhatsNewTarget) {
    {
      const BlockedInput blocked("WhatsNewFlow");
      co_await Delay(kBeforeWhatsNew);
      G::uiRoot->ShowWhatsNewPopup();
    }
    co_await G::uiRoot->whatsNewPopup.WaitForWindowClose();
  }
  // Also when it could not be shown: it is offered once per target.
  G::userData->isWhatsNewTarget = false;
  co_await Delay(kAfterWhatsNew);
  co_return true;
}

Task<bool> LobbyQueue::RateUsFlow(CancellationToken token) {
  if (!G::rateUsHandler->CanShowRateUsPrompt()) co_return true;
  co_await G::rateUsHandler->ShowRateUsPrompt();
  co_await G::uiRoot->RateUs.WaitForWindowClose(token);
  co_return true;
}

Task<bool> LobbyQueue::LotteryWheelFlow(CancellationToken token) {
  G::lotteryWheelHandler->CheckFirstTimeLotteryWheelUnlock();
  if (!G::lotteryWheelHandler->TryOpenLotteryWheelWelcome()) co_return true;
  {
    const BlockedInput blocked("LotteryWheelFlow");
    G::lotteryWheelHandler->OpenLotteryWheelWelcome();
  }
  co_await G::uiRoot->LotteryWheel.WaitForWindowClose(token);
  co_return true;
}

Task<bool> LobbyQueue::CheckCollectionBookProgress() {
  const bool unlocked = G::collectionBookManager->IsCollectionBookFeatureUnlocked();
  const bool ready = G::collectionBookManager->IsAssetsReady();
  if (!unlocked || !ready) co_return true;
  const Ref<CollectionBookHUD> hud = G::lobbyUI->collectionBookHud;
  // The book announces in the lobby's showing in which it is asked to: one left under it, as Play tapped while the
  // book counts, ends its announcements, and the next showing announces what they did not come to.
  const auto stillShowing = [hud, showing = hud ? hud->Showing() : 0] { return hud && hud->Showing() == showing; };
  const auto loader = G::uiRoot->LocationLoader.window;
  while (loader && loader->IsLoaderActive()) co_await NextFrame();
  if (stillShowing()) co_await hud->CheckProgress();
  if (stillShowing()) co_await hud->CheckUnlockable();
  co_await NextFrame();
  co_return true;
}

Task<bool> LobbyQueue::TutorialFlow(CancellationToken token) {
  co_await G::tutorialService->StartTutorial(token);
  co_await UntilNoPopupIsOpen();
  co_return true;
}

Task<bool> LobbyQueue::PreLevelFlow(CancellationToken token) {
  co_await UntilNoPopupIsOpen();
  preLevelFlowTriggered = true;
  if (G::sagaMapService->ShouldOpenPreLevelPopup()) G::lobbyUI->OnPlayButtonPressed();
  G::sagaMapService->ResetFocusOpen();
  co_return true;
}

// Whether the last level was the endless one is taken at the lobby's entry.
Task<bool> LobbyQueue::EndlessLevelPreLevelFlow(CancellationToken token, bool afterEndlessLevel) {
  co_await UntilNoPopupIsOpen();
  if (afterEndlessLevel && G::EndlessLevelManager->IsMilestoneReached()) {
    Detach(G::uiRoot->ShowEndlessLevelPreLevelPopup({}, {}));
  }
  co_return true;
}

Task<bool> LobbyQueue::NoInternetFlow(CancellationToken token) {
  co_await NextFrame();
  const bool offline = !G::networkService->HasConnection() || !G::internetAvailable;
  int64_t& poppedAt = G::userData->Stats.NoInternetPoppedTime;
  const int64_t now = G::time->NowUnixTimeStamp();
  if (!offline || poppedAt + kSecondsBetweenNoInternetPopups >= now) co_return true;
  F::OpenNoInternet(NoInternetReason::NoInternet, {}, {}, "NoInternetFlow");
  poppedAt = now;
  co_return false;
}

Task<bool> LobbyQueue::CheckHomeDecor() {
  if (G::lobbyUI->currState != LobbyState::Normal) co_return true;
  const auto& config = G::gameConfig->homeDecorConfig;
  const int64_t stars = G::playerCurrencyService->GetCount(CurrencyType::Stars);
  const bool nearUnlock = stars == config.minStarToUnlock - config.reminderStarDifferential;
  if (!G::userData->homeDecorData.unlocked && nearUnlock && G::lobbyUI->homeDecorHUD) {
    co_await G::lobbyUI->homeDecorHUD->ShowReminderTooltip(false);
  }
  Detach(G::homeDecorManager->CheckHomeDecorFurnitureUnlocked());
  co_await NextFrame();
  co_return true;
}
