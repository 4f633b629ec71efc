/*
 * Draws the run of levels that leads to one chest and animates the move along it after a win or a
 * loss. Setup comes first: it picks the run, the chest and currIndex, the item from which the
 * animations work. After a win it still draws the level just passed, and ShowWinAnimation then
 * carries the bar on to the next one. The animations wait, and check their token and indices
 * between waits, because the strip may be cancelled or destroyed meanwhile.
 */
#include "events/time_limited_spa/time_limited_spa_level_progress_view.h"

#include "app/g.h"
#include "assets/asset_manager.h"
#include "commerce/currency/currency_display_data.h"
#include "engine/core/class_registry.h"
#include "engine/core/frame.h"
#include "engine/input/input.h"
#include "engine/motion/animator.h"
#include "engine/motion/tweens.h"
#include "engine/ui/image.h"
#include "events/time_limited_spa/time_limited_spa_level_progress_item.h"
#include "events/time_limited_spa/time_limited_spa_manager.h"
#include "framework/audio/audio_player.h"
#include "framework/audio/audio_type.h"
#include "framework/util/ui_extensions.h"
#include "ui/widgets/custom_button.h"
#include "ui/widgets/reward_tooltip_view.h"
#include "ui/widgets/touch_anywhere.h"

REGISTER_CLASS(TimeLimitedSpaLevelProgressView, Component);

namespace {

using ItemState = TimeLimitedSpaLevelProgressItem::State;

constexpr float kBeforeChest = 0.2f;
constexpr float kBeforeFill = 0.3f;
constexpr float kFillSeconds = 1;
// The run back waits this long, then takes kRunBackPerLevel seconds for each level it covers, so a
// longer loss takes longer to watch.
constexpr float kBeforeRunBack = 0.5f;
constexpr float kRunBackPerLevel = 0.5f;

void WorldSprite(const OptionalRef<Image>& image, const std::string& name) {
  if (image) ::TrySetSprite(Ref<Image>(image), G::asset->GetWorldSprite(name));
}

}  // namespace

// Ends the wait in ShowAboutToLoseProgressAnimation, which uses this source. The win and lose
// animations obey the token that their caller passes.
void TimeLimitedSpaLevelProgressView::OnDestroyed() { cancellationToken.Cancel(); }

void TimeLimitedSpaLevelProgressView::Setup(int currLevel, bool isLevelPassed) {
  // A new source, so an earlier cancel doesn't carry over to animations begun after this Setup.
  cancellationToken = CancellationSource();
  const int n = G::timeLimitedSpaManager->levelMilestoneCheckpoint;
  milestoneLevelNum = n;
  // currLevel counts from 1, so currLevel - 1 levels lie behind the player. With n = 5, currLevel
  // 6 gives 5, a milestone; currLevel 1 gives 0, which the first test rules out although 0 % 5 is
  // 0.
  milestoneReached = currLevel - 1 >= 1 && (currLevel - 1) % n == 0;
  // The level to show, from 0: the one just passed, or else the one to play. With n = 5 and
  // currLevel 8, a pass gives focus 6, startLevel 5 and currIndex 1, with the bar at one step;
  // without a pass focus is 7 and currIndex 2. A pass needs currLevel to be at least 2.
  const int focus = isLevelPassed ? currLevel - 2 : currLevel - 1;
  startLevel = focus / n * n;
  for (int i = 0; i < std::ssize(progressItems); ++i) {
    // The layout may hold more items than the checkpoint needs; the spare ones are hidden.
    progressItems[i]->SetActive(i < n);
    if (i >= n) continue;
    progressItems[i]->Setup(startLevel + i, focus);
    if (startLevel + i == focus) currIndex = i;
  }
  if (imgBar) imgBar->fillAmount = static_cast<float>(focus % n) * Step();
  // The pointer stands over the level that the strip is about.
  if (arrow && currIndex < std::ssize(progressItems)) {
    arrow->SetAnchoredPosition({progressItems[currIndex]->Owner()->AnchoredPosition().x, arrow->AnchoredPosition().y});
  }

  int chestType = 0;
  // Chests are asked for by a number from 1: focus 6 with n = 5 gives 2. The call also receives
  // chestType, which picks the closed chest's picture below.
  const auto rewards = G::timeLimitedSpaManager->GetChestReward(focus / n + 1, &chestType);
  if (tooltipView && !rewards.empty())
    tooltipView->Setup(rewards.front().Items, true, false, CurrencyDisplayShape::Tooltip);
  if (tooltipView) tooltipView->Owner()->SetActive(false);
  if (btnTooltip) {
    btnTooltip->onClick.Clear();
    btnTooltip->onClick.Add(this, &TimeLimitedSpaLevelProgressView::ShowTooltip);
  }
  WorldSprite(imgIconBg, "TLS_block_event");
  WorldSprite(imgIcon, "TLS_icon_event");
  WorldSprite(imgIconDecor, "TLS_icon_event2");
  WorldSprite(imgReward, fmt::format("TLS_saga_closed_chest_{}", chestType));
}

// Waits frame by frame until the strip is visible. A cancel during the wait throws, so the
// awaiting animation stops there too. A strip already visible returns at once without looking at
// the token, which is why callers test it again.
Task<> TimeLimitedSpaLevelProgressView::UntilShown(CancellationToken token) {
  while (!Owner()->ActiveInHierarchy()) {
    if (token.IsCancelled()) throw Cancelled();
    co_await NextFrame();
  }
}

Task<> TimeLimitedSpaLevelProgressView::ShowWinAnimation(CancellationToken token) {
  // The level passed was the last of its run, so there is no next item to move to. The item is
  // completed and the chest plays its trigger instead of the bar filling.
  if (milestoneReached) {
    if (token.IsCancelled() || currIndex >= std::ssize(progressItems)) co_return;
    progressItems[currIndex]->SetState(ItemState::Completed);
    co_await Delay(kBeforeChest);
    if (!token.IsCancelled() && animRootReward) animRootReward->SetTrigger("complete");
    co_return;
  }
  co_await UntilShown(token);
  const int previous = currIndex;
  if (token.IsCancelled() || previous >= std::ssize(progressItems)) co_return;
  progressItems[previous]->SetState(ItemState::Current);
  if (imgBar) imgBar->fillAmount = static_cast<float>(previous) * Step();
  co_await Delay(kBeforeFill);
  // The strip may have been destroyed during the delay, so this check has to come before its items
  // are touched again.
  if (token.IsCancelled() || !IsAlive()) co_return;
  progressItems[previous]->SetState(ItemState::Completed);
  G::audioPlayer->PlayClip(AudioType::SFX_TLS_levelup_bar);
  const int next = currIndex + 1;
  // The pointer goes along with the bar to the level to play next.
  if (arrow && next < std::ssize(progressItems))
    Tweens::AnchorMoveX(arrow, progressItems[next]->Owner()->AnchoredPosition().x, kFillSeconds);
  // Moves the bar by one step, say from one to two when currIndex is 1. The pointer's tween isn't
  // awaited and lasts equally long, so both arrive together.
  co_await AnimateProgressBarFill(token, imgBar ? imgBar->fillAmount : 0, static_cast<float>(next) * Step(),
                                  kFillSeconds, false);
  if (token.IsCancelled() || !IsAlive() || next >= std::ssize(progressItems)) co_return;
  progressItems[next]->SetState(ItemState::Current);
  progressItems[next]->SetAnimationTrigger("bounce");
  progressItems[next]->ShowBounce();
}

Task<> TimeLimitedSpaLevelProgressView::ShowLoseAnimation(CancellationToken token) {
  co_await UntilShown(token);
  // Starts from the progress before the loss, which the manager keeps counted from 1. With 9 and a
  // run of 5 this gives 3: items 0 to 2 are drawn completed and 3 current, the bar stands at three
  // steps, and running back takes 4 * 0.5 = 2 seconds.
  const int previous = (G::timeLimitedSpaManager->cacheLastLevelProgress - 1) % milestoneLevelNum;
  if (imgBar) imgBar->fillAmount = static_cast<float>(previous) * Step();
  if (token.IsCancelled()) co_return;
  for (int i = 0; i <= previous && i < std::ssize(progressItems); ++i) {
    progressItems[i]->SetState(i == previous ? ItemState::Current : ItemState::Completed);
  }
  co_await Delay(kBeforeRunBack);
  co_await AnimateProgressBarFill(token, imgBar ? imgBar->fillAmount : 0, 0,
                                  static_cast<float>(previous + 1) * kRunBackPerLevel, true);
  if (token.IsCancelled() || !IsAlive() || currIndex >= std::ssize(progressItems)) co_return;
  // currIndex comes from Setup, so it marks the level to play after the loss, not the one the run
  // back started from.
  progressItems[currIndex]->SetState(ItemState::Current);
  progressItems[currIndex]->SetAnimationTrigger("bounce");
}

Task<> TimeLimitedSpaLevelProgressView::ShowAboutToLoseProgressAnimation() {
  co_await UntilShown(cancellationToken.Token());
  if (currIndex >= std::ssize(progressItems)) co_return;
  const auto& item = progressItems[currIndex];
  if (arrow) arrow->SetAnchoredPosition({item->Owner()->AnchoredPosition().x, arrow->AnchoredPosition().y});
  item->SetAnimationTrigger("notice");
}

// With the inactive rule, the levels that the bar runs back past turn inactive one by one.
Task<> TimeLimitedSpaLevelProgressView::AnimateProgressBarFill(CancellationToken, float currentProgress,
                                                               float targetProgress, float duration,
                                                               bool turnToInActiveOnFill) {
  const float step = Step();
  // The tween's callback captures by copy and can't change its captures, so the index and
  // threshold sit behind shared pointers and carry over from one call to the next.
  auto index = std::make_shared<int>((G::timeLimitedSpaManager->cacheLastLevelProgress - 1) % milestoneLevelNum);
  auto threshold = std::make_shared<float>(step * static_cast<float>(*index));
  co_await Tweens::Value(this, currentProgress, targetProgress, duration, [=, this](float value) {
    if (!imgBar) return;
    imgBar->fillAmount = value;
    // From index 3, item 3 turns inactive once the bar is below three steps, item 2 below two and
    // item 1 below one. Item 0 would need a value below 0, so it keeps its state.
    if (!turnToInActiveOnFill || value >= *threshold || *index < 0 || *index >= std::ssize(progressItems)) return;
    progressItems[*index]->SetState(ItemState::Inactive);
    *threshold -= step;
    --*index;
  });
}

void TimeLimitedSpaLevelProgressView::ShowTooltip() {
  if (!tooltipView) return;
  // Stops the routine of an earlier tap, whose timer would otherwise hide the tooltip that is
  // being shown again.
  touchAnywhereRoutine.Stop();
  tooltipView->ShowTooltip();
  touchAnywhereRoutine = TouchAnywhereToHideTooltip();
}

Routine TimeLimitedSpaLevelProgressView::TouchAnywhereToHideTooltip() {
  co_await TouchAnywhere::WaitForTapOrTimeout(kTooltipSeconds);
  co_await Delay(kTooltipLingerSeconds);
  // Tested again because time has passed since ShowTooltip made the same check.
  if (tooltipView) tooltipView->HideTooltip(false);
}
