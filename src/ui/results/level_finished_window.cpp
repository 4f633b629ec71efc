/*
 * Runs the victory or defeat screen from the end of a level to the next scene. OnLevelEnded starts
 * EndLevelAsync, which sets up the frame, the entrance and the side for a win or a loss, and then
 * waits for the score and the win streak panel in turn. Buttons are wired through
 * InitializeButton, and their handlers lead to OnContinueFlow, directly or by way of the pre-level
 * window. The flag isTLS, read from the level's storage, picks the layout and the way of loading
 * the next scene. HidePopup ends the window's life on screen and cancels whatever it is still
 * presenting.
 */
#include "ui/results/level_finished_window.h"

#include "app/g.h"
#include "app/scenes/scene_loader.h"
#include "app/signals/f.h"
#include "assets/asset_manager.h"
#include "commerce/currency/currency_type.h"
#include "data/liveevents/live_event_types.h"
#include "data/save/user_data.h"
#include "engine/core/class_registry.h"
#include "engine/core/text.h"
#include "engine/motion/animator.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"
#include "events/time_limited_spa/time_limited_spa_level_progress_view.h"
#include "events/win_streak/lo_win_streak_buff_manager.h"
#include "events/win_streak/lo_win_streak_manager.h"
#include "events/win_streak/win_streak_buff_lo.h"
#include "framework/audio/audio_player.h"
#include "framework/audio/audio_type.h"
#include "framework/copy/copy_manager.h"
#include "framework/time_manager.h"
#include "framework/util/number_texts.h"
#include "framework/util/time_texts.h"
#include "framework/util/ui_extensions.h"
#include "framework/zoq.h"
#include "meta/home_decor/home_decor_lobby_hud.h"
#include "meta/saga/saga_map_service.h"
#include "meta/saga/spa_rank_medal.h"
#include "offers/piggy_bank/piggy_post_game_view.h"
#include "presentation/staff/heroine_rigs.h"
#include "services/ads/ad_button.h"
#include "services/ads/interstitial_ad_handler.h"
#include "services/ads/rewarded_ad_handler.h"
#include "services/ads/rewarded_ad_type.h"
#include "simulation/customers/customer_status_manager.h"
#include "simulation/level/level_data_service.h"
#include "simulation/level/level_data_storage.h"
#include "simulation/level/level_difficulty.h"
#include "simulation/level/level_progress.h"
#include "simulation/level/win_service.h"
#include "simulation/stations/combo_manager.h"
#include "ui/animation/currency_tweens.h"
#include "ui/animation/ui_animation_view.h"
#include "ui/energy/energy_display_ui.h"
#include "ui/energy/energy_service.h"
#include "ui/hub/ui_root.h"
#include "ui/in_level/level_goal_items.h"
#include "ui/prelevel/boost.h"
#include "ui/prelevel/pre_level_handler.h"
#include "ui/prelevel/prelevel_view_data.h"
#include "ui/results/level_finished_chest_progress_bar.h"
#include "ui/results/result_layout.h"
#include "ui/results/result_widgets.h"
#include "ui/widgets/base_tooltip_view.h"
#include "ui/widgets/currency_visual_setter.h"
#include "ui/widgets/custom_button.h"
#include "ui/widgets/ui_assets_gatherer.h"

REGISTER_CLASS(ResultLayout, Component);
REGISTER_CLASS(LevelFinishedWindow, Component);

namespace {

constexpr int kLastLevelWithoutLobby = 5;
constexpr int kLevelsWithoutVideo = 4;
constexpr int kAdBreakGapSeconds = 4 * 60;
constexpr int kCoinHeapSprite = 2;
constexpr float kMedalDelaySeconds = 1;

std::string Copy(std::string_view key) { return Zoq::Copy()->GetCopy(key); }

bool IsHard(LevelInfoData levelInfo) {
  const auto difficulty = G::levelDataService->GetLevelDifficulty(levelInfo);
  // A level with no difficulty set equals neither value and so counts as not hard, which is why
  // CanShowAd tests for a missing difficulty separately.
  return difficulty == LevelDifficulty::Hard || difficulty == LevelDifficulty::SuperHard;
}

// An advert break never comes right after a video that the player chose to watch.
bool IsAdBreakDue() {
  const int64_t limitReachedAt =
      G::rewardedAdHandler->GetAdTypeData(RewardedAdType::DoubleReward).AdLimitReachedTimestamp;
  // The gap is 240 seconds, so a limit reached at timestamp 1000 holds the break back until the
  // clock is past 1240.
  return G::time->NowDateTime() > FromUnixTimestamp(limitReachedAt + kAdBreakGapSeconds);
}

// Each streak is lost only if it is marked as at stake. The two event streaks must also have been
// active in this level, and the rating must be unlocked before its streak data is read.
void LoseStreaksAtStake() {
  const LevelDataStorage& level = *G::levelDataStorage;
  if (level.loWinStreakActive && G::userData->loWinStreakData.winStreakAtStake) G::loWinStreakManager->LoseWinStreak();
  if (level.loWinStreakBuffActive && G::userData->loWinStreakBuffData.winStreakAtStake) {
    G::loWinStreakBuffManager->LoseWinStreakBuff();
  }
  CustomerStatusManager& rating = *G::customerStatusManager;
  if (rating.IsVipWinStreakUnlocked() && rating.vipWinStreakData->winStreakAtStake) rating.ResetWinStreak();
}

}  // namespace

void LevelFinishedWindow::OnStart() {
  if (assetsGatherer) assetsGatherer->LoadAssets(UIAssetsGatherer::BundleType::Global);
  G::tutorialAgentRegistry->Register(this);
  G::currencyTweens->Watch(CurrencyType::CoinsTLS, this,
                           [this](int64_t coins) { TrySetText(coinCounterText, PrettyString(coins, 1000, false)); });
  if (energyDisplay) energyDisplay->infoButton->onClick.Add(this, &LevelFinishedWindow::OpenEnergyInfo);

  isTLS = G::levelDataStorage->isTLSSaga;
  if (coinVisual) coinVisual->UpdateCashVisuals(false);
  if (tlsCoinVisual) tlsCoinVisual->UpdateCashVisuals(true);
  if (counterCoinVisual) counterCoinVisual->UpdateCashVisuals(true);
  // The reward items start fully transparent, so they stay unseen until their alpha is raised.
  for (const auto& item : animatedRewardItems) item->alpha = 0;
}

void LevelFinishedWindow::OnDestroyed() {
  // The registry is tested here, though not in OnStart, so that a window destroyed after the
  // registry has gone does not call through null.
  if (G::tutorialAgentRegistry) G::tutorialAgentRegistry->Unregister(this);
}

// Lets the animation clips time the fireworks and the steps of the medal. The names must match the
// events in the clips exactly, as an unknown name is ignored without a word.
void LevelFinishedWindow::OnAnimationEvent(const AnimationEvent& event) {
  if (event.name == "PlayFireworksSfx") G::audioPlayer->PlayClip(AudioType::fireworks);
  if (event.name == "AnimateSpaRankMedalBarProgressing") AnimateSpaRankMedalBarProgressing();
  if (event.name == "RefreshSpaRankMedal") RefreshSpaRankMedal();
  if (event.name == "RefreshSpaRankMedalText") RefreshSpaRankMedalText();
}

// A screen without a layout of the event spa's own shows the event in the saga's.
ResultLayout& LevelFinishedWindow::CurrentLayout() const { return isTLS && tlsLayout ? *tlsLayout : *sagaLayout; }

void LevelFinishedWindow::ShowCurrentLayout() {
  const ResultLayout* current = &CurrentLayout();
  if (tlsLayout) tlsLayout->Owner()->SetActive(current == tlsLayout.Get());
  for (const Ref<ResultLayout>& layout : std::array<Ref<ResultLayout>, 2>{sagaLayout, tlsLayout}) {
    if (!layout) continue;
    // The video button starts hidden in both layouts. SetUpFrame therefore has to come before
    // SetUpVictory, whose call to UpdateAdsButton would otherwise be overruled here.
    TrySetSceneObjectActive(layout->doubleRewardButton, false);
    layout->rewardRoot->SetActive(layout.Get() == current);
    layout->afterRewardsRoot->SetActive(layout.Get() == current);
  }
}

bool LevelFinishedWindow::IsOpen(const std::string& address) const {
  return Owner()->ActiveInHierarchy() && address == (victory ? victoryScreen : defeatScreen);
}

// Answers for both addresses, whichever screen this is, while IsOpen accepts only its own: a
// victory window matches the defeat address but never reports it as open.
bool LevelFinishedWindow::CanMatch(const std::string& address) const {
  return address == victoryScreen || address == defeatScreen;
}

// --- Setting up

void LevelFinishedWindow::OnLevelEnded(const LevelOutcome& outcome) {
  if (!IsAlive()) return;
  // Either token stops the presentation: the window's destruction, or HidePopup cancelling it
  // while the window is still alive.
  Detach(EndLevelAsync(outcome, CancellationToken::Either(DestroyToken(), presentation.Token())));
  // The advert break is only for a won level that could not offer the double reward video, and
  // only once the gap since that video's limit has passed.
  G::preLevelHandler->TryShowAfterLevelAd = outcome.levelPassed && !CanShowAd(outcome.levelInfo) && IsAdBreakDue();
  G::sagaMapService->OnLevelEnded(outcome.levelInfo, outcome.levelPassed);
}

bool LevelFinishedWindow::CanShowAd(LevelInfoData levelInfo) {
  // Levels count from zero here, so levels 0 to 3 of location 0 offer no video, while level 4
  // there and level 0 of location 1 may.
  const bool isOpeningLevel = levelInfo.Location == 0 && levelInfo.Level < kLevelsWithoutVideo;
  return G::levelDataService->GetLevelDifficulty(levelInfo) && !IsHard(levelInfo) && !isOpeningLevel &&
         G::rewardedAdHandler->IsAdTypeAvailable(RewardedAdType::DoubleReward);
}

// The outcome is taken by value because this runs on after OnLevelEnded has returned, when the
// caller's temporary is gone.
Task<> LevelFinishedWindow::EndLevelAsync(LevelOutcome outcome, CancellationToken cancellationToken) {
  levelRewards = outcome.rewards;
  // Must be read before SetUpFrame, as ShowCurrentLayout chooses the layout by it.
  isTLS = G::levelDataStorage->isTLSSaga;
  F::HideUI(true);
  UpdateEnergyDisplay();

  SetUpFrame(outcome.levelInfo);
  PlayEntrance(outcome.levelPassed);
  outcome.levelPassed ? SetUpVictory() : SetUpDefeat();

  co_await EndOfFrame(cancellationToken);
  if (outcome.levelPassed && happyRig) happyRig->Refresh(false);
  if (!outcome.levelPassed && sadRig) sadRig->Refresh();

  co_await CreateScoreUI(outcome, cancellationToken);
  co_await ShowWinStreakBuffPanel(outcome.levelPassed, cancellationToken);
}

void LevelFinishedWindow::SetUpFrame(LevelInfoData levelInfo) {
  TrySetActive(hardLevelBanner, IsHard(levelInfo));

  // The sprite index is one below the map's id: map 1 asks for index 0.
  const auto coins = G::asset->GetCoinsSprite(G::sagaMapService->sagaMapId - 1, kCoinHeapSprite);
  TrySetSprite(sagaLayout->totalCoinImage, coins);
  TrySetSprite(sagaLayout->bonusCoinImage, coins);
  sagaLayout->tooltipButton->onClick.Add(this, &LevelFinishedWindow::OnRewardTooltipButtonClicked);

  ShowCurrentLayout();
  TrySetSceneObjectActive(energyDisplay, true);
  // The combo unlock goes by a number that counts from one, so Level 4 is passed as 5.
  ShowComboStreak(levelInfo.Level + 1);
}

void LevelFinishedWindow::ShowComboStreak(int levelNumber) {
  const bool showsStreak = G::ComboManager->IsComboUnlocked(levelNumber) && UsesComboStreak();
  TrySetSceneObjectActive(comboStreakText, showsStreak);
  TrySetText(comboStreakText, Format(Copy("Result_Screen_Combo_Streak_Total"), G::levelProgress->comboStreakMaxCombo));
}

void LevelFinishedWindow::PlayEntrance(bool levelPassed) {
  const CustomerStatusManager& rating = *G::customerStatusManager;
  const bool ratingRose = rating.IsVipWinStreakUnlocked() && levelPassed && !G::levelDataStorage->isEndlessLevel;
  // There are three cases. A new rank plays its own entrance, a plain rise plays the usual one and
  // moves the medal's bar a second later, and a loss, an endless level or a locked rating leaves
  // the medal still.
  const bool newRank = ratingRose && rating.justReachedWinStreakMilestone;
  popupAnimator->SetTrigger(newRank ? "ShowRankComplete" : "Show");
  // A new rank's clip times the medal itself.
  if (ratingRose && !newRank) AnimateSpaRankMedalBarProgressing(kMedalDelaySeconds);
  G::audioPlayer->PlayOneShot(levelPassed ? AudioType::level_finished_success : AudioType::level_finished_fails);
}

void LevelFinishedWindow::SetUpVictory() {
  InitializeButton(sagaLayout->positiveButton, Copy("Result_Screen_Button_Continue"),
                   [this] { PositiveButtonPressed(true); });
  InitializeButton(sagaLayout->negativeButton, Copy("Result_Screen_Button_Continue_Double"), [this] { GiveUp(); });
  // It would promise a doubled reward, and only quit.
  sagaLayout->negativeButton->SetActive(false);

  titleText->SetText(Copy("Result_Screen_Tite_Win"));
  TrySetText(comboLabel, Copy("Floatingtxt_Combo_Txt"));
  if (sagaLayout->doubleRewardButton) UpdateAdsButton();

  const bool hasRating = G::customerStatusManager->IsVipWinStreakUnlocked();
  spaRankMedal->SetActive(hasRating);
  // Anything added below this line runs only for players whose rating is unlocked.
  if (!hasRating) return;
  spaRankMedal->Setup(nullptr);
  // An endless level does not raise the rating, so there is no progress to prepare the medal for;
  // PlayEntrance leaves out its animation by the same rule.
  if (!G::levelDataStorage->isEndlessLevel) PresetSpaRankMedal();
}

void LevelFinishedWindow::SetUpDefeat() {
  InitializeButton(sagaLayout->positiveButton, Copy("Result_Screen_Lost_Button_Retry"),
                   [this] { PositiveButtonPressed(false); });
  InitializeButton(sagaLayout->negativeButton, Copy("Result_Screen_Lost_Button_Quit"), [this] { GiveUp(); });

  titleText->SetText(Copy("Result_Screen_Lost_Title"));
  TrySetText(objectiveCaption, Copy("Result_Screen_Lost_Objective"));
  TrySetText(rewardsCaption, Copy("Result_Screen_Lost_Rewards"));
  // Without a win condition the objective's texts, icon and tip are left as they are.
  if (const auto winCondition = G::levelDataService->CurrentWinCondition()) ShowMissedObjective(*winCondition);
}

void LevelFinishedWindow::ShowMissedObjective(const WinCondition& winCondition) {
  const std::string iconKey = WinService::GetIconKey(winCondition.winType, G::sagaMapService->sagaMapId);
  const auto spriteIcon = G::asset->GetSprite(iconKey, /*disableLog=*/isTLS);
  // An event spa's icon may be missing from the first lookup, so that miss is not logged and the
  // world sprites are tried. In the saga a miss is logged and the icon stays empty.
  const auto icon = spriteIcon || !isTLS ? spriteIcon : G::asset->GetWorldSprite(iconKey);
  tipTooltip->Setup(winCondition.winType, icon);
  tipTooltip->Show(LevelFinishedTipTooltip::HasTip(winCondition.winType));

  const auto [reached, goal] = G::levelProgress->GetObjectiveResultAndGoal(winCondition);
  objectiveAmountText->SetText(PrettyString(reached));
  objectiveTargetText->SetText(PrettyString(goal));
  TrySetSprite(objectiveIcon, icon);
  // The row is laid out again only after both numbers are in, as their widths have changed.
  Layout::Rebuild(objectiveAmountRow);
}

Task<> LevelFinishedWindow::ShowWinStreakBuffPanel(bool levelPassed, CancellationToken cancellationToken) {
  // Waiting for the score may have ended because the window is leaving, so the token is checked
  // before the panel is touched.
  if (cancellationToken.IsCancelled() || !winStreakBuffPanel) co_return;
  const LevelDataStorage& level = *G::levelDataStorage;
  const bool eventRuns = !level.isEndlessLevel && G::loWinStreakBuffManager->IsLiveOpsAvailable() &&
                         level.loWinStreakBuffActive && G::asset->IsLiveOpsBundleLoaded(LiveOpsType::WinStreakBuff);
  if (!eventRuns) co_return Detach(winStreakBuffPanel->Hide(/*forceHide=*/true));

  winStreakBuffPanel->SetUpFinishScreen(levelPassed);
  co_await Until([this] { return Owner()->ActiveInHierarchy(); }, cancellationToken);
  co_await winStreakBuffPanel->Hide(/*forceHide=*/true);
  // The panel is hidden first so that Show starts from a hidden state. The window may have been
  // destroyed during that wait, hence the check before its panel is used again.
  if (IsAlive()) co_await winStreakBuffPanel->Show();
}

bool LevelFinishedWindow::IsPopupAnimStateCorrect(std::string_view toCheck) const {
  // A window without an animator counts as being in every state, or the waits on a state would
  // never end.
  return !popupAnimator || popupAnimator->IsInState(toCheck);
}

// The name is copied into the condition, which is still being checked after this call has
// returned.
Task<> LevelFinishedWindow::WaitPopupAnimStateCorrect(std::string toCheck) {
  return Until([this, toCheck] { return IsPopupAnimStateCorrect(toCheck); }, DestroyToken());
}

// --- Leaving

void LevelFinishedWindow::InitializeButton(const Ref<CustomButton>& button, std::string_view localizedLabel,
                                           std::function<void()> onClick) {
  if (!button) return;
  // Earlier handlers go first, or setting up a button twice would make one tap act twice.
  button->onClick.Clear();
  button->onClick.Add(this, [this, onClick] {
    // The first tap sets the flag and later ones are dropped until a handler clears it. All
    // buttons share it, so a tap on one also blocks the others.
    if (!leaving && !std::exchange(processingButton, true)) onClick();
  });
  TrySetText(button->txt, localizedLabel);
}

void LevelFinishedWindow::PositiveButtonPressed(bool levelPassed) {
  if (processingEndFlow) return;
  if (levelPassed) {
    Detach(ContinuePressed(true));
    G::interstitialAdHandler->OnLevelEnded(true);
    return;
  }
  G::energyService->HasEnergyToPlay() ? Retry() : OpenEnergyInfo();
  // The energy window opens over this one and leaves it in place, so the buttons must answer
  // again. A victory does not come here, and its buttons stay blocked.
  processingButton = false;
}

void LevelFinishedWindow::Retry() {
  LoseStreaksAtStake();
  G::currencyTweens->FreezeAllDisplayValue(false);
  OpenPreLevelPopup(false);
}

void LevelFinishedWindow::GiveUp() {
  if (processingEndFlow) return;
  G::preLevelHandler->SetLevelRestart();
  // EndLevelAsync hid the UI, so every way out through GiveUp, ContinuePressed and the pre-level
  // callbacks shows it again before the scene changes.
  F::HideUI(false);
  OnContinueFlow(/*toLobby=*/true, /*loadLevel=*/false);
  G::interstitialAdHandler->OnLevelEnded(false);
}

void LevelFinishedWindow::OpenEnergyInfo() { F::OpenEnergyInfo(); }

Task<> LevelFinishedWindow::ContinuePressed(bool levelPassed) {
  G::audioPlayer->PlayOneShot(AudioType::affirmative_btn);
  // The player may still have a reward window open; nothing is counted or loaded until it closes.
  co_await G::uiRoot->LevelRewardWindow.WaitForWindowClose(DestroyToken());
  F::HideUI(false);

  if (G::rewardedAdHandler->IsRVFeatureUnlocked(RewardedAdType::DoubleReward)) {
    // A reference into the save, so the changes below are kept there. Watching the video sets the
    // count to 0; a skip raises it, say from 2 to 3, unless the button's bounce was shown, when it
    // stays at 2.
    int32_t& skipped = G::userData->AdData.skippedDoubleRewardRVCounter;
    if (doubleRewardRVWatched) {
      skipped = 0;
    } else if (!shownDoubleRewardBounceAnimation) {
      ++skipped;
    }
  }
  G::preLevelHandler->SetLevelRestart();
  if (isTLS) co_return ContinueTLS(levelPassed);

  // With up to 5 levels unlocked in total the player goes straight into a level; from 6 on, to the
  // lobby.
  const bool toLobby = G::sagaMapService->GetMaxTotalUnlockedLevel() > kLastLevelWithoutLobby;
  OnContinueFlow(toLobby, /*loadLevel=*/!toLobby);
}

void LevelFinishedWindow::OpenPreLevelPopup(bool levelPassed) {
  // The popup's callbacks can outlive this window. They test this reference before using it, and
  // the steps that do not need the window run either way.
  const Ref<LevelFinishedWindow> self = this;
  const auto onPlayCallback = [self, levelPassed] {
    G::preLevelHandler->SetLevelRestart();
    F::HideUI(false);
    if (self) self->OnContinueFlow(/*toLobby=*/false, /*loadLevel=*/false);
    G::interstitialAdHandler->OnLevelEnded(levelPassed);
  };
  const auto onCloseCallback = [self] {
    // The loss asked the lobby to open this level's window by itself, and the player has just seen and closed it.
    G::sagaMapService->ResetFocusOpen();
    F::HideUI(false);
    if (self) self->OnContinueFlow(/*toLobby=*/true, /*loadLevel=*/false);
  };
  Detach(G::uiRoot->OpenPreLevelPopup(PrelevelViewData{G::sagaMapService->levelInfoData, Boost::None},
                                      G::energyService->HasEnergyToPlay(), /*isRetryLevel=*/!levelPassed,
                                      onPlayCallback, onCloseCallback));
}

void LevelFinishedWindow::OnContinueFlow(bool toLobby, bool loadLevel) {
  // Guards only the call itself, against a button handler that runs during it. Once HidePopup has
  // begun, the leaving flag turns taps away.
  processingEndFlow = true;
  isTLS ? LoadNextSceneTLS(toLobby) : LoadNextScene(toLobby, loadLevel);
  processingEndFlow = false;
}

// With neither flag, the pre-level window starts the level itself.
void LevelFinishedWindow::LoadNextScene(bool toLobby, bool loadLevel) {
  Detach(HidePopup());
  if (toLobby) {
    Detach(G::sceneLoader->GoToLobby(/*showLoadingScreen=*/false, /*showFadeScreen=*/true));
  } else if (loadLevel) {
    Detach(G::sceneLoader->LoadLevel(victory ? G::sagaMapService->GetMaxCompletedLevel()
                                             : G::levelDataStorage->LevelInfo));
  }
  G::uiRoot->UIAnimationView.GetWindow()->StopAnimation();
}

Task<> LevelFinishedWindow::HidePopup() {
  // Only the first call does the hiding; a later one returns at once without waiting for the
  // animation to finish.
  if (std::exchange(leaving, true)) co_return;
  // Cancelled before the animation starts, so that no count or panel carries on while the window
  // closes.
  presentation.Cancel();
  popupAnimator->SetTrigger("Hide");
  co_await WaitPopupAnimStateCorrect("Inactive");
  // Comes last, as switching off earlier would cut the closing animation short. The factory's
  // HideThenDestroy waits for the window to be inactive before destroying it, so without this line
  // it would never be freed there.
  SetActive(false);
}
