// The result of a level of the event spa: the event's coins, the strip of its block of levels, and the way on, which
// is always the event's own pre-level window or the event's lobby, never the next level directly.
#include "app/g.h"
#include "app/scenes/scene_loader.h"
#include "app/signals/f.h"
#include "assets/asset_manager.h"
#include "data/save/user_data.h"
#include "engine/motion/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "events/time_limited_spa/time_limited_spa_level_progress_view.h"
#include "events/time_limited_spa/time_limited_spa_manager.h"
#include "events/win_streak/win_streak_buff_lo.h"
#include "framework/copy/copy_manager.h"
#include "framework/time_manager.h"
#include "framework/util/ui_extensions.h"
#include "framework/zoq.h"
#include "meta/home_decor/home_decor_lobby_hud.h"
#include "meta/home_decor/home_decor_manager.h"
#include "meta/saga/saga_map_service.h"
#include "meta/saga/spa_rank_medal.h"
#include "offers/piggy_bank/piggy_post_game_view.h"
#include "services/ads/ad_button.h"
#include "services/ads/interstitial_ad_handler.h"
#include "services/ads/rewarded_ad_handler.h"
#include "services/ads/rewarded_ad_type.h"
#include "simulation/customers/customer_status_manager.h"
#include "simulation/level/level_data_service.h"
#include "simulation/level/level_data_storage.h"
#include "simulation/level/level_difficulty.h"
#include "ui/animation/currency_tweens.h"
#include "ui/animation/special_particle_type.h"
#include "ui/animation/ui_animation_view.h"
#include "ui/energy/energy_display_ui.h"
#include "ui/hub/ui_root.h"
#include "ui/prelevel/pre_level_handler.h"
#include "ui/results/level_finished_chest_progress_bar.h"
#include "ui/results/level_finished_window.h"
#include "ui/results/result_layout.h"
#include "ui/results/result_widgets.h"
#include "ui/widgets/custom_button.h"

namespace {

constexpr int kAdBreakGapSeconds = 4 * 60;
constexpr int kEventCoinSprite = 2;
constexpr const char* kProgressBackgroundSprite = "TLS_block_level_progress";
// Its flight takes about this long; the door's count steps up as it lands.
constexpr float kStarFlightSeconds = 1.75f;

std::string Copy(std::string_view key) { return Zoq::Copy()->GetCopy(key); }

TimeLimitedSpaManager& EventSpa() { return *G::timeLimitedSpaManager; }

int SavedLevel() { return TimeLimitedSpaManager::Data().currentLevel; }

void ResetRatingAtStake() {
  CustomerStatusManager& rating = *G::customerStatusManager;
  if (rating.IsVipWinStreakUnlocked() && rating.vipWinStreakData->winStreakAtStake) rating.ResetWinStreak();
}

}  // namespace

// By now a win has moved the saved level on, and a loss has left it where it was.
void LevelFinishedWindow::OnTLSLevelEnded(bool levelPassed, std::vector<LevelReward> rewards,
                                          std::vector<LevelReward> otherRewards) {
  if (!IsAlive()) return;
  Detach(EndTLSLevelAsync(levelPassed, std::move(rewards),
                          CancellationToken::Either(DestroyToken(), presentation.Token())));
  const int64_t limitReachedAt =
      G::rewardedAdHandler->GetAdTypeData(RewardedAdType::DoubleReward).AdLimitReachedTimestamp;
  G::preLevelHandler->TryShowAfterLevelAd =
      levelPassed && G::time->NowDateTime() > DateTime::FromUnixSeconds(limitReachedAt + kAdBreakGapSeconds);
}

Task<> LevelFinishedWindow::EndTLSLevelAsync(bool levelPassed, std::vector<LevelReward> rewards,
                                             CancellationToken cancellationToken) {
  levelRewards = rewards;
  isTLS = true;
  victory = levelPassed;
  F::HideUI(true);
  const LevelInfoData level = G::levelDataStorage->LevelInfo;
  const LevelDifficulty difficulty = G::levelDataService->GetLevelDifficulty_TLS(level);
  TrySetActive(hardLevelBanner, difficulty == LevelDifficulty::Hard || difficulty == LevelDifficulty::SuperHard);

  ShowCurrentLayout();
  ResultLayout& layout = CurrentLayout();
  const auto coins = G::asset->GetCoinsSprite(0, kEventCoinSprite, true);
  TrySetSprite(layout.totalCoinImage, coins);
  TrySetSprite(layout.bonusCoinImage, coins);
  layout.tooltipButton->onClick.Clear();
  layout.tooltipButton->onClick.Add(this, &LevelFinishedWindow::OnRewardTooltipButtonClicked);
  PlayEntrance(levelPassed);
  // The event has neither lives, keys nor a piggy bank.
  // The plate that carries the lives goes with them.
  if (energyDisplay && energyDisplay->Owner()->Parent()) energyDisplay->Owner()->Parent()->SetActive(false);
  TrySetActive(keyBarRoot, false);
  // In the lives' place, the event's coins as they were before the level, until its coins fly in.
  TrySetActive(tlsCoinCounter, levelPassed);
  TrySetSceneObjectActive(chestProgressBar, false);
  TrySetSceneObjectActive(piggyBadge, false);
  // The event's levels have numbers of their own; the combo opens by the player's place on the saga's map.
  ShowComboStreak(G::sagaMapService->GetMaxCompletedLevel().Level + 1);
  if (winStreakBuffPanel) Detach(winStreakBuffPanel->Hide(/*forceHide=*/true));

  const int current = SavedLevel();
  levelPassed ? SetUpTLSVictory() : SetUpTLSDefeat(current);
  if (tlsProgressBackground) {
    tlsProgressBackground->Owner()->SetActive(true);
    TrySetSprite(Ref<Image>(tlsProgressBackground), G::asset->GetWorldSprite(kProgressBackgroundSprite));
  }
  if (tlsLevelProgress) {
    tlsLevelProgress->Owner()->SetActive(true);
    tlsLevelProgress->Setup(current, levelPassed);
  }

  LevelOutcome outcome{level, levelPassed, rewards, {}};
  co_await CreateScoreUI(outcome, cancellationToken);
  TrySetActive(otherRewardsRoot, false);
  if (!levelPassed && tlsBodyText && tlsLevelProgress) {
    tlsBodyText->Owner()->SetActive(true);
    tlsBodyText->SetText(CopyUtil::Format(Copy("Popup_TLS_Lose_Desc"), "0", tlsLevelProgress->GetStartLevel()));
  } else if (levelPassed && tlsLevelProgress) {
    co_await tlsLevelProgress->ShowWinAnimation(cancellationToken);
  }
  co_await Until([this] { return IsPopupAnimStateCorrect("Active"); }, cancellationToken);
  if (levelPassed) FlyTLSRewards(rewards);
}

bool LevelFinishedWindow::WonEventCoins(const std::vector<LevelReward>& rewards) {
  return std::ranges::any_of(rewards, [](const LevelReward& line) {
    return line.Currency.type == CurrencyType::CoinsTLS && line.Currency.count > 0;
  });
}

// The level's event coins fly from its total into the counter, which rolls up to the new balance as they land; the
// home's star flies into the home's door, whose count then steps up by it.
void LevelFinishedWindow::FlyTLSRewards(const std::vector<LevelReward>& rewards) {
  const bool wonCoins = WonEventCoins(rewards);
  const bool wonStar = G::homeDecorManager->ShouldShowVictoryStar();
  const Ref<UIAnimationView> flights = G::uiRoot->UIAnimationView.GetWindow();
  if (!(wonCoins || wonStar) || !flights || !IsAlive()) return;
  const ResultLayout& layout = CurrentLayout();
  if (wonCoins) {
    Detach(flights->TryAnimateCurrency(CurrencyType::CoinsTLS, DestroyToken(), layout.totalCoinRoot,
                                       layout.coinCounterTarget));
  }
  if (wonStar) Detach(SendTLSVictoryStar(DestroyToken()));
}

Task<> LevelFinishedWindow::SendTLSVictoryStar(CancellationToken cancellationToken) {
  if (!tlsHomeDecorButton || !tlsStarRoot) co_return;
  const Ref<SceneObject> door = tlsHomeDecorButton->Owner();
  door->SetActive(true);
  G::uiRoot->UIAnimationView.GetWindow()->SpawnSpecialParticles(SpecialParticleType::HomeDecorStars, 1,
                                                                tlsStarRoot->Position(), door->Position(), door);
  co_await Delay(kStarFlightSeconds, cancellationToken);
  tlsHomeDecorButton->TryAnimateProgress();
}

// Shown whenever the home counts a won level's star; on a win, the door to the home stands ready with the count from
// before it, to take the star.
void LevelFinishedWindow::ShowTLSVictoryStar() {
  const bool shown = G::homeDecorManager->ShouldShowVictoryStar();
  TrySetActive(tlsStarRoot, shown);
  TrySetText(tlsStarText, "1");
  if (shown && victory && tlsHomeDecorButton) tlsHomeDecorButton->SetupForWinScreen();
}

void LevelFinishedWindow::SetUpTLSVictory() {
  const ResultLayout& layout = CurrentLayout();
  InitializeButton(layout.positiveButton, Copy("Result_Screen_Button_Continue"),
                   [this] { TLSPositiveButtonPressed(true); });
  InitializeButton(layout.negativeButton, Copy("Back"), [this] { TLSNegativeButtonPressed(true); });
  layout.negativeButton->SetActive(false);
  titleText->SetText(Copy("Result_Screen_Tite_Win"));
  TrySetText(comboLabel, Copy("Floatingtxt_Combo_Txt"));
  const bool hasRating = G::customerStatusManager->IsVipWinStreakUnlocked();
  TrySetSceneObjectActive(spaRankMedal, hasRating);
  if (!hasRating) return;
  spaRankMedal->Setup(nullptr);
  PresetSpaRankMedal();
}

void LevelFinishedWindow::SetUpTLSDefeat(int currentLevel) {
  const ResultLayout& layout = CurrentLayout();
  InitializeButton(layout.positiveButton, CopyUtil::Format(Copy("Popup_TLS_Lose_Button_PlayLevel"), "0", currentLevel),
                   [this] { TLSPositiveButtonPressed(false); });
  InitializeButton(layout.negativeButton, Copy("Popup_TLS_Lose_Button_Map"),
                   [this] { TLSNegativeButtonPressed(false); });
  layout.negativeButton->SetActive(true);
  titleText->SetText(Copy("Popup_TLS_Lose_Title"));
  TrySetText(objectiveCaption, Copy("Result_Screen_Lost_Objective"));
  TrySetText(rewardsCaption, Copy("Result_Screen_Lost_Rewards"));
  if (const auto winCondition = G::levelDataService->GetTLSWinCondition(currentLevel - 1))
    ShowMissedObjective(*winCondition);
}

void LevelFinishedWindow::TLSPositiveButtonPressed(bool levelPassed) {
  if (processingEndFlow) return;
  // An event that has ended meanwhile leads back to its lobby, whose end flow settles it.
  if (EventSpa().ShouldShowEventEndPopup()) {
    G::preLevelHandler->SetLevelRestart();
    popupAnimator->SetTrigger("Hide");
    return OnContinueFlow(/*toLobby=*/true, /*loadLevel=*/false);
  }
  if (levelPassed) {
    popupAnimator->SetTrigger("Hide");
    Detach(ContinuePressed(true));
    G::interstitialAdHandler->OnLevelEnded(true);
    return;
  }
  EventSpa().OnResetTlsLevel();
  ResetRatingAtStake();
  popupAnimator->SetTrigger("Hide");
  OpenTLSPreLevel(false);
  processingButton = false;
}

void LevelFinishedWindow::TLSNegativeButtonPressed(bool levelPassed) {
  if (levelPassed) {
    G::preLevelHandler->SetLevelRestart();
    return OnContinueFlow(/*toLobby=*/true, /*loadLevel=*/false);
  }
  ResetRatingAtStake();
  GiveUpTLS();
}

// Like every other way back to the lobby, giving up tells the lobby that a level has ended, or its counters stay
// frozen.
void LevelFinishedWindow::GiveUpTLS() {
  if (processingEndFlow) return;
  EventSpa().OnResetTlsLevel();
  G::preLevelHandler->SetLevelRestart();
  F::HideUI(false);
  popupAnimator->SetTrigger("Hide");
  OnContinueFlow(/*toLobby=*/true, /*loadLevel=*/false);
  G::interstitialAdHandler->OnLevelEnded(false);
}

void LevelFinishedWindow::OpenTLSPreLevel(bool levelPassed) {
  G::currencyTweens->FreezeAllDisplayValue(false);
  const Ref<LevelFinishedWindow> self = this;
  F::OpenTLSPreLevel(
      [self, levelPassed] {
        G::preLevelHandler->SetLevelRestart();
        F::HideUI(false);
        if (self) self->OnContinueFlow(/*toLobby=*/false, /*loadLevel=*/false);
        G::interstitialAdHandler->OnLevelEnded(levelPassed);
      },
      [self] {
        F::HideUI(false);
        if (self) self->OnContinueFlow(/*toLobby=*/true, /*loadLevel=*/false);
      });
}

// After the last level of a block its chest waits in the event's lobby; after any other the next level's window opens.
void LevelFinishedWindow::ContinueTLS(bool levelPassed) {
  const int won = SavedLevel() - 1;
  const int block = EventSpa().levelMilestoneCheckpoint;
  const bool milestone = won >= 1 && block > 0 && won % block == 0;
  if (milestone || EventSpa().AllLevelCleared()) return OnContinueFlow(/*toLobby=*/true, /*loadLevel=*/false);
  OpenTLSPreLevel(levelPassed);
}

void LevelFinishedWindow::LoadNextSceneTLS(bool toLobby) {
  if (toLobby) Detach(G::sceneLoader->GoToLobbyTLS(/*showLoadingScreen=*/false, /*showFadeScreen=*/true));
  G::uiRoot->UIAnimationView.GetWindow()->StopAnimation();
  Detach(HidePopup());
}
