/*
 * Shows the event's progress bar, prizes and timer, and plays out what has changed since the popup
 * was last seen. Setup fills in texts, pictures and tooltips; Show then counts up the new points
 * and, at a reached milestone, claims the prize or opens the choice. The points and fill last
 * displayed are kept between openings, so the count starts from what the player saw before. Laying
 * out the prizes is a separate task, run without animation on opening and with it when the
 * milestone advances. Tasks check that the popup is still alive after most waits, since it may
 * close in the meantime.
 */
#include "events/win_streak/lo_win_streak_popup.h"

#include "app/g.h"
#include "assets/asset_manager.h"
#include "commerce/currency/currency_display_data.h"
#include "data/liveevents/live_event_manager.h"
#include "data/liveevents/live_event_types.h"
#include "data/save/user_data.h"
#include "engine/core/class_registry.h"
#include "engine/core/frame.h"
#include "engine/motion/animator.h"
#include "engine/motion/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "events/score_races/live_op_badge.h"
#include "events/win_streak/lo_win_streak_badge.h"
#include "events/win_streak/lo_win_streak_manager.h"
#include "framework/audio/audio_player.h"
#include "framework/copy/copy_manager.h"
#include "framework/time_manager.h"
#include "framework/util/time_texts.h"
#include "framework/util/ui_extensions.h"
#include "framework/zoq.h"
#include "meta/saga/saga_map_service.h"
#include "meta/saga/saga_map_window.h"
#include "ui/hub/ui_root.h"
#include "ui/lobby/lobby_queue.h"
#include "ui/lobby/lobby_ui.h"
#include "ui/widgets/custom_button.h"
#include "ui/widgets/reward_tooltip_view.h"

REGISTER_CLASS(LOWinStreakPopup, RewardTooltipPopup);

namespace {

constexpr float kLeastFill = 0.001f;  // An empty bar still shows its rounded end.
constexpr float kCountSeconds = 1;
constexpr float kBeforeOpenSeconds = 0.8f;
constexpr float kRewardOpenSeconds = 0.73f;
constexpr float kStepSeconds = 1;
constexpr float kGlowSeconds = 0.567f;
// The limit itself still counts as too late: with exactly 5 seconds left the prize is claimed at
// once, with 6 the choice opens. An event that has ended gives zero or less and so claims too.
constexpr double kChoiceNeedsSeconds = 5;

LOWinStreakManager& Manager() { return *G::loWinStreakManager; }

std::string Copy(std::string_view key) { return Zoq::Copy()->GetCopy(key); }

float BarFill() { return std::max(Manager().GetOverallProgress() - kLeastFill, kLeastFill); }

// Gives null outside the list, so the scene may hold fewer widgets than the table has milestones,
// and callers may ask for the one before the first, index -1.
template <class T>
Ref<T> At(const std::vector<Ref<T>>& list, int index) {
  return index >= 0 && index < std::ssize(list) ? list[index] : nullptr;
}

}  // namespace

void LOWinStreakPopup::OnCreated() {
  buttonInfo->onClick.Add(this, &LOWinStreakPopup::OnButtonInfoPressed);
  buttonClose->onClick.Add(this, &LOWinStreakPopup::OnButtonClosePressed);
  buttonPlay->onClick.Add(this, &LOWinStreakPopup::OnButtonPlayPressed);
}

std::vector<Ref<BaseTooltipView>> LOWinStreakPopup::Tooltips() const {
  return {rewardTooltips.begin(), rewardTooltips.end()};
}

void LOWinStreakPopup::Setup(bool intro) {
  showIntro = intro;
  TrySetActive(rootIntro, intro);
  TrySetActive(rootNormal, !intro);

  // A scheduled event dresses in its theme; the preset one and an unknown theme keep the plain pictures.
  LiveEventManager& events = *G::liveEventManager;
  // Both conditions are needed: until the first event is done the popup stays plain, even when a
  // scheduled one is active.
  const bool themed = events.IsLiveOpsActive(LiveOpsType::WinStreak) && Manager().HasDoneFTUE();
  const auto schedule = events.GetLiveOpsConfig(LiveOpsType::WinStreak);
  const std::string theme = themed && schedule ? schedule->themeId : "";
  const auto dress = [&](const Ref<Image>& image, const std::string& name) {
    if (!image) return;
    const Ref<Sprite> sprite =
        theme.empty() ? G::asset->GetSprite(name) : G::asset->GetSpriteScheduledLiveEvent(name, theme);
    // Without a theme a missing sprite leaves the picture as it was; with one, the image is
    // hidden, so plain art never mixes into a themed popup.
    if (sprite) image->sprite = sprite;
    if (!theme.empty()) image->SetActive(sprite != nullptr);
  };
  dress(bgImage, "ui_winstreak_image_active_bg");
  dress(imageCharacter, "ui_winstreak_image_talvenia");
  dress(imageCharacterIntro, "ui_winstreak_image_talvenia");
  for (const Ref<Image>& tray : imageTrays) dress(tray, "ui_winstreak_image_reward_tray");

  const std::string title = events.GetLiveOpsTitle(LiveOpsType::WinStreak, theme);
  textTitle->SetText(title);
  textIntroTitle->SetText(title);
  UpdateTimer();
  textDesc->SetText(
      CopyUtil::Format(Copy("Popup_WinStreakNew_Event_Desc"), "0", Manager().GetGrandPrizeRequiredPoint()));
  textEventLevel->SetText(Copy("Popup_WinStreakNew_Event_Level"));
  textButtonPlay->SetText(Copy("Popup_WinStreakNew_Event_Button"));
  textIntroRibbon->SetText(Copy("Popup_WinStreakNew_Intro_Ribbon_NewEvent"));
  textIntroDesc->SetText(Copy("Popup_WinStreakNew_Intro_Desc"));

  // A new event starts the display afresh.
  const LOWinStreakData& data = G::userData->loWinStreakData;
  // The start time serves as the event's identity. Within the same event the last shown points and
  // fill survive a repeated Setup.
  if (data.startTime != eventId) {
    lastPoint = 0;
    doFirstSetup = true;
    eventId = data.startTime;
  }

  const auto& milestones = Manager().Milestones();
  for (int i = 0; i < std::ssize(milestones); ++i) {
    TrySetText(At(textMilestoneTargetPoints, i), std::to_string(milestones[i].requiredPoint));
    const auto tooltip = At(rewardTooltips, i);
    if (tooltip) {
      tooltip->Setup(PlayerCurrency::BatchConvert(milestones[i].rewards), false, false, CurrencyDisplayShape::Tooltip);
    }
    if (const auto button = At(rewardButtons, i)) {
      // Clearing first keeps a repeated Setup from stacking a second handler on the same button.
      button->onClick.Clear();
      button->onClick.Add(this, [this, tooltip] { ShowTooltip(tooltip); });
    }
  }

  // The first look at an event jumps straight to the present state. As lastPoint then equals the
  // current points, Show has nothing to count; on a later opening with 3 shown and 5 scored, it
  // counts from 3 to 5.
  if (doFirstSetup) {
    lastProgress = BarFill();
    SetFill(lastProgress);
    lastPoint = Manager().GetCurrentPoint();
    textProgressPin->SetText(std::to_string(lastPoint));
    doFirstSetup = false;
  }
  G::audioPlayer->PlayClip(intro ? AudioType::lo_winstreak_intro : AudioType::lo_winstreak);
}

// Slider, pin animation and image all take the same fraction, so they must be moved together
// through here. A fill of 0.25 puts the pin's anchor a quarter of the way along.
void LOWinStreakPopup::SetFill(float fill) {
  TrySetFloat(sliderMilestoneProgress, "Fill", fill);
  TrySetFloat(progressPinAnim, "Fill", fill);
  TrySetFill(imageProgressFill, fill);
  if (progressPin) {
    // The pin rides along the bar: its anchor follows the fill from the bar's left end to its right.
    progressPin->SetAnchors({fill, progressPin->AnchorMin().y}, {fill, progressPin->AnchorMax().y});
  }
}

Task<bool> LOWinStreakPopup::Show() {
  // Started without waiting, because the layout itself waits for the pin to become active in the
  // scene; awaiting it here could hold up the very opening it waits for.
  Detach(LayOutRewards(false));
  const bool shown = co_await RewardTooltipPopup::Show();
  if (!shown || !IsAlive()) co_return shown;
  isAnimating = true;

  // The grand prize's tooltip opens by itself on the first opening of each day.
  LOWinStreakData& data = G::userData->loWinStreakData;
  const DateTime today = G::time->NowDateTime().Date();
  // Calendar dates are compared, not elapsed hours: a look at 23:59 and another at 00:01 both open
  // the tooltip.
  if (DateTime{data.lastShownTooltipInPopupTime}.Date() != today) {
    if (!rewardTooltips.empty()) ShowTooltip(rewardTooltips.back());
    data.lastShownTooltipInPopupTime = G::time->NowDateTime().ticks;
  }
  co_await AnimateNewPoints();
  // Checked even when no points were counted, so a milestone whose choice is still open is offered
  // again on the next opening.
  if (IsAlive() && Manager().IsMilestoneReached()) co_await PlayReachedMilestone();
  if (IsAlive()) isAnimating = false;
  co_return shown;
}

Task<> LOWinStreakPopup::AnimateNewPoints() {
  const int points = Manager().GetCurrentPoint();
  if (points == lastPoint) co_return;
  const float target = BarFill();
  // Not awaited, so the number runs alongside the bar below for the same second. The cast cuts off
  // fractions: on the way from 3 to 5, a value of 3.9 still reads 3.
  Tweens::Value(this, static_cast<float>(lastPoint), static_cast<float>(points), kCountSeconds, [this](float value) {
    lastPoint = static_cast<int>(value);
    textProgressPin->SetText(std::to_string(lastPoint));
  });
  co_await Tweens::Value(this, lastProgress, target, kCountSeconds, [this](float value) {
    lastProgress = value;
    SetFill(value);
  });
  // Settles on the exact values, which are the starting point for the next count.
  lastPoint = points;
  lastProgress = target;
  textProgressPin->SetText(std::to_string(points));
}

Task<> LOWinStreakPopup::PlayReachedMilestone() {
  // The prize's own window comes over the popup; the grand prize's tooltip of the day's first look must not stay
  // under its dim.
  HideTooltips();
  // The pin is shrunk away for the prize animation; the next layout scales it back to full size.
  if (progressPin) progressPin->SetLocalScale({0, 0, 1});
  const int index = Manager().CurrentMilestoneIndex();
  const bool grandPrize = index == Manager().MilestoneCount() - 1;
  TrySetTrigger(At(rewardAnims, index), "ReachMilestone");
  TrySetTrigger(At(milestoneAnims, index), "Transition");
  G::audioPlayer->PlayClip(grandPrize ? AudioType::dollardash_milestone_final : AudioType::dollardash_milestone);
  co_await Delay(kBeforeOpenSeconds);
  if (!IsAlive()) co_return;
  // The grand prize leaves nothing to play on for, so it is claimed without asking once its
  // opening animation has run.
  if (grandPrize) {
    const auto reward = At(rewardAnims, index);
    TrySetTrigger(reward, "OpenReward3");
    co_await Delay(kRewardOpenSeconds);
    if (reward) reward->Owner()->SetActive(false);
    Manager().ClaimMilestoneReward();
  } else if (Manager().GetRemainingTime().TotalSeconds() <= kChoiceNeedsSeconds) {
    // Too late to play on: the prize in hand is the one that counts.
    Manager().ClaimMilestoneReward();
  } else {
    co_await G::uiRoot->ShowLOWinStreakMilestoneReachedPopup();
  }
}

void LOWinStreakPopup::OpenReward(int milestoneIdx) {
  // Trigger names count from one: index 0 fires OpenReward1.
  TrySetTrigger(At(rewardAnims, milestoneIdx), fmt::format("OpenReward{}", milestoneIdx + 1));
}

void LOWinStreakPopup::RefreshRewardState(bool animate) { Detach(LayOutRewards(animate)); }

// Brings the prizes in line with the manager's current milestone. The animated form moves from the
// milestone before it to the current one, so the manager must have advanced already; both forms
// end in the same final state.
Task<> LOWinStreakPopup::LayOutRewards(bool animate) {
  if (progressPin) {
    progressPin->SetLocalScale({1, 1, 1});
    // The pin is captured by itself, so the check does not reach into the popup while waiting.
    co_await Until([pin = progressPin] { return !pin || pin->ActiveInHierarchy(); });
  }
  if (!IsAlive()) co_return;
  const int current = Manager().CurrentMilestoneIndex();
  // Uses the fill last shown, not the current progress, so that the count-up still has its old
  // starting point.
  SetFill(lastProgress);
  const auto step = At(characterStepPos, current);
  if (!animate) {
    if (step) characterAnim->SetPosition(step->Position());
  } else {
    if (step) Tweens::Move(characterAnim, step->Position(), kStepSeconds);
    TrySetTrigger(At(rewardAnims, current - 1), "NextReward");
    TrySetTrigger(At(rewardAnims, current), "BounceGlow");
    co_await Delay(kGlowSeconds);
    if (!IsAlive()) co_return;
    TrySetActive(At(rewardParticles, current), true);
    TrySetActive(At(rewardActiveEffects, current), true);
    TrySetTrigger(At(rewardLockAnims, current - 1), "Hide");
    co_await Delay(kGlowSeconds);
    if (!IsAlive()) co_return;
  }
  // Passed milestones vanish and only the current one glows. With current at 1 of three, prize 0
  // is hidden, 1 and 2 are shown, and the effects run on 1 alone.
  for (int k = 0; k < Manager().MilestoneCount(); ++k) {
    if (const auto reward = At(rewardAnims, k)) reward->Owner()->SetActive(k >= current);
    if (const auto mark = At(milestoneAnims, k)) mark->Owner()->SetActive(k >= current);
    TrySetActive(At(rewardParticles, k), k == current);
    TrySetActive(At(rewardActiveEffects, k), k == current);
  }
  // Locks are walked by their own list, as it need not match the milestone count; a lock goes once
  // its milestone is passed.
  for (int k = 0; k < std::ssize(rewardLockAnims); ++k) rewardLockAnims[k]->Owner()->SetActive(k >= current);
}

void LOWinStreakPopup::OnButtonInfoPressed() { G::uiRoot->ShowLOWinStreakInfoPopup(); }

void LOWinStreakPopup::OnButtonClosePressed() {
  Detach(Hide());
  G::audioPlayer->PlayClip(AudioType::close_btn);
}

void LOWinStreakPopup::OnButtonPlayPressed() { Detach(PlayAndClose()); }

// From the lobby the saga map opens the next level by itself; over the pre-level flow the play button goes on.
Task<> LOWinStreakPopup::PlayAndClose() {
  if (!G::lobbyQueue->preLevelFlowTriggered) {
    G::sagaMapService->ForceLevelFocusOpen(true);
    Detach(Hide());
    co_return;
  }
  // Here the popup closes fully before play is pressed, and the map's focus is reset last.
  co_await Hide();
  G::lobbyUI->OnPlayButtonPressed();
  G::sagaMapService->ResetFocusOpen();
}

// Badges and the saga map are refreshed before the closing starts, so they already show the new
// state as the popup leaves. The lobby and the map window may each be absent.
Task<bool> LOWinStreakPopup::Hide() {
  if (G::lobbyUI) {
    if (const auto badge = G::lobbyUI->loWinStreakBadge) {
      badge->RefreshBadge();
      badge->Setup(true);
    }
    G::lobbyUI->SortLeftBadges();
  }
  LiveOpBadge::RefreshPreLevelBadge(LiveOpsType::WinStreak);
  if (G::sagaMapWindow) G::sagaMapWindow->CheckWinStreakEventActive();
  co_return co_await RewardTooltipPopup::Hide();
}

void LOWinStreakPopup::OnUpdate() {
  dtBuffer += Frame::DeltaTime();
  if (dtBuffer < 1) return;
  // Taking off one second instead of zeroing keeps the remainder: 1.3 leaves 0.3, so the timer
  // does not drift behind.
  dtBuffer -= 1;
  UpdateTimer();
}

void LOWinStreakPopup::UpdateTimer() { textTimer->SetText(ToPrettySimpleTime(Manager().GetRemainingTime())); }
