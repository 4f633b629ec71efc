// What stands beside the score: the double-reward video, the coin tooltip, energy, the piggy bank and the medal.
#include "app/g.h"
#include "commerce/currency/currency_operation_context.h"
#include "commerce/currency/currency_type.h"
#include "commerce/currency/player_currency.h"
#include "commerce/currency/player_currency_service.h"
#include "data/config/game_config.h"
#include "data/save/user_data.h"
#include "engine/core/date_time.h"
#include "engine/core/frame.h"
#include "engine/input/input.h"
#include "engine/motion/animator.h"
#include "engine/motion/ease.h"
#include "engine/scene/component.h"
#include "events/dollar_dash/dollar_dash_manager.h"
#include "framework/audio/audio_player.h"
#include "framework/audio/audio_type.h"
#include "framework/copy/copy_manager.h"
#include "framework/time_manager.h"
#include "framework/util/number_texts.h"
#include "framework/util/time_texts.h"
#include "framework/util/ui_extensions.h"
#include "framework/zoq.h"
#include "meta/saga/spa_rank_medal.h"
#include "offers/piggy_bank/piggy_post_game_view.h"
#include "offers/piggy_bank/piggy_ui_helper.h"
#include "services/ads/ad_button.h"
#include "services/ads/rewarded_ad_handler.h"
#include "services/ads/rewarded_ad_type.h"
#include "simulation/customers/customer_status_manager.h"
#include "simulation/level/level_data_storage.h"
#include "simulation/level/level_reward.h"
#include "ui/animation/currency_tweens.h"
#include "ui/animation/ui_animation_view.h"
#include "ui/energy/energy_display_ui.h"
#include "ui/energy/energy_service.h"
#include "ui/hub/common_async_tasks.h"
#include "ui/hub/ui_root.h"
#include "ui/lobby/auto_surfacing_popup_type.h"
#include "ui/lobby/popup_auto_surface_manager.h"
#include "ui/results/level_finished_window.h"
#include "ui/results/result_layout.h"
#include "ui/results/result_widgets.h"
#include "ui/widgets/base_tooltip_view.h"
#include "ui/widgets/custom_button.h"

namespace {

// Runs the parts of the result window around the coin total. A throttled update watches the
// video's cooldown and has the button rebuilt when it ends; a watched video puts its coins in
// rewardFromVideo, which ShowTotal adds to whatever total is on screen. Tooltip lines are handed
// out in order through rewardIdx, which ListCoinRewards sets back to zero before it fills them.
// The medal moves in steps: preset to its state before the win, then filled, then refreshed to the
// current rank.
constexpr RewardedAdType kVideo = RewardedAdType::DoubleReward;
constexpr float kTooltipSeconds = 3;
constexpr float kTooltipLingerSeconds = 0.25f;

// Sources without a label of their own share the special-rewards text, so a new source still gets
// a line in the tooltip.
const char* LabelKey(LevelRewardSource source) {
  switch (source) {
    using enum LevelRewardSource;
    case BaseAndTips: return "Result_Screen_Reward";
    case WinStreak: return "Result_Screen_WinStreak";
    case ComboBonus: return "Result_Screen_ComboBonus";
    case LevelBonus: return "Result_Screen_LevelBonus";
    case HardLevelBonus: return "Result_Screen_Hard_LevelBonus";
    case SuperHardLevelBonus: return "Result_Screen_SuperHard_LevelBonus";
    case DoubleRewards: return "Result_Screen_DoubleReward";
    case TotalRewards: return "Result_Screen_Total";
    case VipRichBonus: return "Result_Screen_VIP_Tip";
    default: return "Result_Screen_SpecialRewards";
  }
}

// Counts only the TotalRewards lines, because the other lines are parts of that total: with tips
// 100, combo 20 and total 120 the result is 120, not 240. Without a total line it is 0.
int64_t TotalCoins(const std::vector<LevelReward>& rewards) {
  int64_t coins = 0;
  for (const auto& [currency, source, map] : rewards) {
    const bool isCoins = currency.type == CurrencyType::Coins || currency.type == CurrencyType::CoinsTLS;
    if (isCoins && source == LevelRewardSource::TotalRewards) coins += currency.count;
  }
  return coins;
}

}  // namespace

// --- The double-reward video

void LevelFinishedWindow::OnUpdate() {
  // Lets the check below through about once a second. From 0 with a frame of 0.02 s the buffer
  // goes to 0.98 and then runs down. One is added rather than assigned, so the overshoot of a late
  // frame shortens the next wait.
  const bool ticks = updateBuffer <= 0;
  updateBuffer += (ticks ? 1 : 0) - Frame::DeltaTime();
  if (!ticks || !IsAdOnCooldown()) return;

  // Despite its name, rvCooldownInSec is the moment at which the cooldown ends, not a number of
  // seconds.
  const TimeSpan remaining = rvCooldownInSec - G::time->NowDateTime();
  if (remaining > TimeSpan()) {
    TrySetText(CurrentLayout().doubleRewardButton->textTimer, ToPrettySimpleTime(remaining));
    return;
  }
  // The handler checks its cooldown first, because UpdateAdsButton reads the handler's state
  // afresh. If the limit still holds, the button stays blocked and the next tick tries again.
  G::rewardedAdHandler->CheckAdCooldown();
  UpdateAdsButton();
}

// rvData is empty until UpdateAdsButton has run and again once the video was watched. Both count
// as no cooldown, which keeps OnUpdate from touching the button.
bool LevelFinishedWindow::IsAdOnCooldown() const {
  return rvData && (G::rewardedAdHandler->LimitReached(*rvData) || G::rewardedAdHandler->DailyLimitReached(*rvData));
}

void LevelFinishedWindow::UpdateAdsButton() {
  const Ref<AdButton> adButton = CurrentLayout().doubleRewardButton;
  // This method runs again when a cooldown ends. Without the clearing, one click would start a
  // video for each earlier run, and a blocked button would keep its old handler.
  adButton->button->onClick.Clear();
  rvData = G::rewardedAdHandler->GetAdTypeData(kVideo);
  rvCooldownInSec = G::rewardedAdHandler->GetCooldownTime(kVideo);

  const bool unlocked = G::rewardedAdHandler->IsRVFeatureUnlocked(kVideo);
  const bool blocked = IsAdOnCooldown();
  adButton->SetStateActive(!blocked);
  if (blocked)
    TrySetText(adButton->textTimer, ToPrettySimpleTime(ZeroOrMore(rvCooldownInSec - G::time->NowDateTime())));
  adButton->SetActive(unlocked);
  if (!unlocked || blocked) return;

  const PlayerCurrency reward(isTLS ? CurrencyType::CoinsTLS : CurrencyType::Coins, TotalCoins(levelRewards));
  if (ShouldBounceAdButton(rewardTotal)) {
    adButton->SetAnimatorTrigger("Bounce");
    shownDoubleRewardBounceAnimation = true;
  }
  adButton->button->onClick.Add(this, [this, reward] { OnAdClicked(reward); });
}

// Either condition is enough: a large enough total, or enough offers skipped in a row of results.
// The payer and non-payer settings are compared with the skip counter, so with a setting of 3 the
// button bounces once the counter stands at 3.
bool LevelFinishedWindow::ShouldBounceAdButton(int64_t coins) const {
  const auto& config = G::gameConfig->adsConfig.rv;
  const int skipsAllowed = G::userData->IapData.currentLTV > 0 ? config.doubleRewardPayerShowAnimationMinRewardNum
                                                               : config.doubleRewardNonPayerShowAnimationMinRewardNum;
  return coins >= config.doubleRewardMustShowAnimationMinRewardNum ||
         G::userData->AdData.skippedDoubleRewardRVCounter >= skipsAllowed;
}

void LevelFinishedWindow::OnAdClicked(PlayerCurrency adReward) {
  if (leaving) return;
  G::currencyTweens->FreezeDisplayValue(CurrencyType::Coins, true);
  // The video can outlast the window, so the callback holds a Ref and does nothing if the window
  // is gone.
  Detach(G::rewardedAdHandler->ShowRewardedVideoWithLoading(kVideo, adReward, [self = Ref(this), adReward] {
    if (self) self->AfterAdWatched(adReward);
  }));
}

void LevelFinishedWindow::AfterAdWatched(PlayerCurrency adReward) {
  const ResultLayout& layout = CurrentLayout();
  doubleRewardRVWatched = true;
  rvData.reset();  // Or the end of its cooldown would offer the video again.
  popupAnimator->SetTrigger("DoubleReward");
  layout.doubleRewardButton->SetActive(false);

  // Must be set before ShowTotal, which adds it to the value passed: a total of 120 with a video
  // worth 120 shows 240. If the total is still counting up, its next step includes these coins as
  // well.
  rewardFromVideo = adReward.count;
  ShowTotal(rewardTotal);
  AddTooltipLine({adReward, LevelRewardSource::DoubleRewards, -1}, /*visible=*/true);
  Detach(G::uiRoot->UIAnimationView.GetWindow()->SpawnParticles(adReward.type, layout.totalCoinRoot,
                                                                layout.coinCounterTarget));

  G::DollarDashManager->OnDoubleLevelReward(adReward);
  G::popupAutoSurfaceManager->ExtendCooldown(AutoSurfacingPopupType::FreeCashRV,
                                             G::gameConfig->adsConfig.rv.moreCashAfterDoubleRewardAddCooldownInSec);
}

// --- The coin tooltip

void LevelFinishedWindow::SetupMoneyTooltip(const Ref<VictoryTooltipReward>& tooltipReward,
                                            const std::optional<LevelReward>& rewardData) {
  if (!rewardData) return tooltipReward->Show(false);
  tooltipReward->Setup(Zoq::Copy()->GetCopy(LabelKey(rewardData->Source)),
                       PrettyString(rewardData->Currency.count, 1000, false));
}

// The layout has a fixed number of lines. Once they are used up, further rewards are left out of
// the tooltip, though the total is not affected. An invisible reward still takes its line.
void LevelFinishedWindow::AddTooltipLine(const LevelReward& reward, bool visible) {
  const auto& lines = CurrentLayout().tooltipLines;
  if (rewardIdx >= std::ssize(lines)) return;
  const auto& line = lines[rewardIdx++];
  SetupMoneyTooltip(line, reward);
  line->Show(visible);
}

void LevelFinishedWindow::ShowRewardTooltip() {
  // An earlier routine may still be waiting, and it would close the tooltip that is about to open.
  touchAnywhereRoutine.Stop();
  CurrentLayout().tooltipView->ShowTooltipWithAnimator();
  touchAnywhereRoutine = TouchAnywhereToHideTooltip();
}

// Closes the tooltip after three seconds or at a press, whichever comes first. Time left after the
// loop means that a press ended it; the linger then starts only when the pointer is released, so
// holding keeps the tooltip open.
Routine LevelFinishedWindow::TouchAnywhereToHideTooltip() {
  float timer = kTooltipSeconds;
  for (; !Input::PointerPressed() && timer > 0; timer -= Frame::DeltaTime()) co_await NextFrame();
  if (timer > 0) co_await Until([] { return !Input::PointerHeld(); });
  co_await Delay(kTooltipLingerSeconds);
  CurrentLayout().tooltipView->HideTooltipWithAnimator();
}

// --- Energy and the piggy bank

void LevelFinishedWindow::UpdateEnergyDisplay() {
  if (!energyDisplay) return;
  const DateTime now = G::time->NowDateTime();
  // A refill or infinite-energy time that is absent becomes the present moment, which leaves
  // nothing to count down.
  energyDisplay->SetUp({.Energy = G::playerCurrencyService->GetCount(CurrencyType::Energy),
                        .MaxEnergy = G::energyService->GetMaxEnergy(),
                        .RefillTime = G::energyService->GetEnergyRefillTime().value_or(now),
                        .InfiniteEnergy = G::energyService->GetInfiniteEnergyTime().value_or(now)});
}

void LevelFinishedWindow::OnCurrencyChanged(const CurrencyOperation& operation) {
  const CurrencyType type = operation.Currency.type;
  if (leaving || (type != CurrencyType::Energy && type != CurrencyType::InfiniteEnergy)) return;
  // The energy service may not have heard of the change yet, and it decides when the next life comes.
  Detach(CommonAsyncTasks::ActionAfterWaitUntil([self = Ref(this)] { return !self || self->Owner()->ActiveSelf(); },
                                                [self = Ref(this)] { self->UpdateEnergyDisplay(); }));
}

// The badge needs both post-game data and a level played with the piggy bank active. Cancelling
// skips only the setup: whether the badge is visible has been decided by then.
Task<> LevelFinishedWindow::SetUpPiggyBadge(CancellationToken cancellationToken) {
  if (!piggyBadge) co_return;
  const auto data = G::piggyUiHelper->PiggyPostGameData();
  const bool shown = data && G::levelDataStorage->piggyActive;
  piggyBadge->SetActive(shown);
  if (shown && !cancellationToken.IsCancelled()) co_await piggyBadge->Setup(*data, /*afterGemCount=*/false);
}

void LevelFinishedWindow::OnPiggyUpdated(bool gemsAdded) {
  if (!gemsAdded) Detach(SetUpPiggyBadge({}));
}

// --- The spa rank medal

// The win is counted already, so the medal is put back by a point in order to be seen gaining it.
void LevelFinishedWindow::PresetSpaRankMedal() {
  const CustomerStatusManager& rating = *G::customerStatusManager;
  // CurrentRank already includes a rank gained by this win, so both bar and medal go back to the
  // one below. At new rank 3 with 10 points, the bar is filled as for rank 2 with 9. Without a new
  // rank only the point is taken off.
  const bool newRank = rating.justReachedWinStreakMilestone;
  const int rankBefore = rating.CurrentRank() - (newRank ? 1 : 0);
  spaRankMedal->SetFillBar(
      rating.GetVipWinStreakRequiredPointProgressValue(rankBefore, rating.vipWinStreakData->winStreakPoint - 1));
  if (newRank) spaRankMedal->SetMedalState(rankBefore);
}

Task<> LevelFinishedWindow::DoAnimateSpaRankMedalBarProgressing(float delay) {
  co_await Delay(delay, DestroyToken());
  const CustomerStatusManager& rating = *G::customerStatusManager;
  // After a new rank the current progress belongs to the next bar and could make this one run
  // backwards, so the old rank's bar is filled to the end instead.
  const float fill = rating.justReachedWinStreakMilestone ? 1 : rating.GetVipWinStreakRequiredPointProgressValue();
  co_await spaRankMedal->AnimateBarFill(fill, Ease::OutExpo);
}

// Ends the state set by PresetSpaRankMedal: the medal takes the current rank and the bar that
// rank's own progress. Called before the bar has filled, it would give away the new rank early.
void LevelFinishedWindow::RefreshSpaRankMedal() {
  spaRankMedal->SetMedalState(G::customerStatusManager->CurrentRank());
  spaRankMedal->RefreshFillBar();
  spaRankMedal->SetAnimation("Show");
  G::audioPlayer->PlayClip(AudioType::prelevel_upgrade_reminder);
}

void LevelFinishedWindow::RefreshSpaRankMedalText() { spaRankMedal->RefreshVipChanceText(); }
