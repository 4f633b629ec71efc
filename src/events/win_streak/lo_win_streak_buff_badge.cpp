/*
 * Draws the buff streak's lobby badge, animates its gains and losses, and times its reminders.
 * Setup can run many times, since the manager calls it when the schedule is checked and when the
 * event ends; its one-off part is guarded by firstSetup. The manager's pointChanged tells
 * TryAnimateBadge that a change is waiting, and lastMilestoneIndex, compared with the saved index,
 * tells it whether a milestone was passed. OnUpdate leads to CheckReminders, which keeps its flags
 * in the user data, so a reminder isn't repeated by a newly made badge. In static mode there is no
 * timer and no reminder.
 */
#include "events/win_streak/lo_win_streak_buff_badge.h"

#include "app/g.h"
#include "assets/asset_manager.h"
#include "data/config/game_config.h"
#include "data/liveevents/live_event_manager.h"
#include "data/liveevents/live_event_types.h"
#include "data/save/user_data.h"
#include "engine/core/class_registry.h"
#include "engine/core/frame.h"
#include "engine/core/text.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "events/win_streak/lo_win_streak_buff_manager.h"
#include "framework/audio/audio_player.h"
#include "framework/audio/audio_type.h"
#include "framework/copy/copy_manager.h"
#include "framework/util/time_texts.h"
#include "framework/util/ui_extensions.h"
#include "framework/zoq.h"
#include "ui/hub/ui_root.h"
#include "ui/widgets/add_amount_badge.h"
#include "ui/widgets/custom_button.h"
#include "ui/widgets/text_tooltip_view.h"

REGISTER_CLASS(LOWinStreakBuffBadge, LiveOpBadge);

namespace {

constexpr float kFillSeconds = 1;
constexpr int kMilestoneSoundEvery = 5;
constexpr float kReminderSeconds = 3;
constexpr float kReminderLingerSeconds = 0.25f;
constexpr float kSecondsPerMinute = 60;

LOWinStreakBuffManager& Buff() { return *G::loWinStreakBuffManager; }

// A reference into the user data: writing through it changes the saved flags themselves.
LOWinStreakBuffData& Saved() { return G::userData->loWinStreakBuffData; }

}  // namespace

void LOWinStreakBuffBadge::Setup(bool isLobbyHUD) {
  if (isLobbyHUD) SetPriorities(&HUDPriorityLeftWrapper::liveOpsPriority);
  useStaticWinStreakBuff = G::gameConfig->abTestConfig.useStaticWinStreakBuff;
  tooltipTextFormat = Zoq::Copy()->GetCopy("HUD_NewStreakBuff_Timer_Desc");
  // Static mode has no end, so the remaining time is not asked for there.
  const bool timeLeft = useStaticWinStreakBuff || Buff().GetRemainingTime() > TimeSpan();
  if (!G::asset->IsLiveOpsBundleLoaded(LiveOpsType::WinStreakBuff) || !Buff().IsLiveOpsAvailable() || !timeLeft) {
    Owner()->SetActive(false);
    return;
  }
  const bool themed = G::liveEventManager->IsLiveOpsActive(LiveOpsType::WinStreakBuff);
  Ref<Sprite> icon;
  // The scheduled event has a picture for its theme; if that is missing, the icon object is hidden
  // so that no stale picture stays.
  if (themed) {
    icon = G::asset->GetSpriteScheduledLiveEvent(spriteNameBadgeIcon, Buff().Theme());
    badgeIcon->Owner()->SetActive(icon != nullptr);
    if (icon) badgeIcon->sprite = icon;
  } else {
    icon = G::asset->GetSprite(spriteNameBadgeIcon);
    TrySetSprite(badgeIcon, icon);
  }
  if (addAmountBadge && icon) addAmountBadge->SetIcon(icon);
  Owner()->SetActive(true);
  // Shared by the badge and the reminder's button, so both taps open the same popup.
  const auto open = [] { Detach(G::uiRoot->ShowLOWinStreakBuffPopup(false, true)); };
  BindClick(open);
  hasTooltipComponent = static_cast<bool>(tooltipButton);
  hasMaxComponent = static_cast<bool>(rootMax);
  if (tooltipButton) {
    // Setup runs again on the same button; without clearing, each run would add another handler
    // and one tap would open the popup several times.
    tooltipButton->onClick.Clear();
    tooltipButton->onClick.Add(open);
  }
  RefreshBadge();
  // std::exchange returns the old value, so this block runs on the first visible Setup only. A
  // later Setup must not move lastMilestoneIndex, or a milestone passed since then would lose its
  // full-bar animation.
  if (std::exchange(firstSetup, false)) {
    if (tooltipView) tooltipView->Setup(std::string());
    if (tooltipButtonText) tooltipButtonText->SetCopyKey("HUD_NewStreakBuff_Button_Play");
    if (maxText) maxText->SetCopyKey("HUD_NewStreakBuff_Max");
    lastMilestoneIndex = Saved().milestoneIndexCheck;
  }
  if (rootTimer) rootTimer->SetActive(!useStaticWinStreakBuff);
  if (!useStaticWinStreakBuff) RefreshTimer();
  if (isLobbyHUD) JoinLeftColumn();
}

void LOWinStreakBuffBadge::RefreshBadge() {
  lastPoint = Buff().GetCurrentPoint();
  // The -1 arguments stand for the saved milestone and the current points.
  fill->fillAmount = Buff().GetMilestoneProgress(-1, -1);
  TrySetText(progress, fmt::format("{}/{}", lastPoint, Buff().GetRequiredPoint(-1)));
  if (winStreakCountText) winStreakCountText->SetText(fmt::format("{}", lastPoint));
  // While a gain waits for its animation, so does the max marker.
  if (!Buff().pointChanged && rootMax) rootMax->SetActive(Buff().IsMilestoneCompleted());
}

Task<> LOWinStreakBuffBadge::TryAnimateBadge() {
  LOWinStreakBuffManager& buff = Buff();
  // With no change waiting it still refreshes, which also brings the max marker up to date.
  if (!buff.pointChanged) {
    RefreshBadge();
    co_return;
  }
  // Cleared before the first wait, so a second call during the animation refreshes instead of
  // playing the gain again.
  buff.pointChanged = false;
  const int points = buff.GetCurrentPoint();
  const float progressNow = buff.GetMilestoneProgress(-1, -1);
  if (points == 0) {
    co_await TweenFill(progressNow, kFillSeconds);
    if (!IsAlive()) co_return;
    // A lost streak also puts the saved index back to 0; taking it over here keeps the next win
    // from looking like a passed milestone.
    lastMilestoneIndex = Saved().milestoneIndexCheck;
    RefreshBadge();
    co_return;
  }
  co_await ShowAddedAmount(1, winStreakCountText, points);
  if (!IsAlive()) co_return;
  G::audioPlayer->PlayClip(AudioType::SFX_CurrencyGoesIntoHUD);
  // A milestone passed fills the bar up before it starts on the next one.
  if (lastMilestoneIndex != Saved().milestoneIndexCheck) {
    // With milestones at 3 and 8 points, the third win fills the bar to 1, empties it, then fills
    // it to 3/8 = 0.375, because progress counts from 0 points and not from the last milestone.
    co_await TweenFill(1, kFillSeconds);
    if (!IsAlive()) co_return;
    lastMilestoneIndex = Saved().milestoneIndexCheck;
    fill->fillAmount = 0;
  }
  co_await TweenFill(progressNow, kFillSeconds);
  if (!IsAlive()) co_return;
  if (points % kMilestoneSoundEvery == 0) {
    G::audioPlayer->PlayClip(points == buff.GetRequiredPoint(-1) ? AudioType::dollardash_milestone
                                                                 : AudioType::dollardash_milestone_final);
  }
  RefreshBadge();
}

std::string LOWinStreakBuffBadge::TimeText() const { return ToPrettySimpleTime(Buff().GetRemainingTime()); }

void LOWinStreakBuffBadge::OnUpdate() {
  if (useStaticWinStreakBuff) return;
  // dtBuffer falls only when the base update uses it up, so comparing it before and after runs the
  // reminder check at the base's pace instead of every frame.
  const float before = dtBuffer;
  LiveOpBadge::OnUpdate();
  if (dtBuffer < before) CheckReminders();
}

// Two reminders as the end nears; a badge that first shows past the second threshold gives only that one.
void LOWinStreakBuffBadge::CheckReminders() {
  LOWinStreakBuffData& data = Saved();
  if (data.shownSecondReminderTooltip) return;
  const double secondsLeft = Buff().GetRemainingTime().TotalSeconds();
  const LOWinStreakBuffScheduleConfig& config = Buff().config;
  // The later threshold is tested first and sets both flags. With thresholds of 3600 and 600
  // seconds, 3000 left gives the first reminder and 500 left the second; a badge first seen at 500
  // gives one reminder, not two.
  if (secondsLeft < config.secondTooltipReminderTimeLeftSec) {
    ShowReminder();
    data.shownFirstReminderTooltip = data.shownSecondReminderTooltip = true;
  } else if (!data.shownFirstReminderTooltip && secondsLeft < config.firstTooltipReminderTimeLeftSec) {
    ShowReminder();
    data.shownFirstReminderTooltip = true;
  }
}

void LOWinStreakBuffBadge::ShowReminder() {
  // Stops the countdown of an earlier reminder, which would otherwise hide the new one too soon.
  touchAnywhereRoutine.Stop();
  if (!tooltipView) return;
  const double minutes = Buff().GetRemainingTime().TotalSeconds() / kSecondsPerMinute;
  // Minutes are rounded to the nearest whole number: 580 seconds are 9.67 minutes and show as 10.
  tooltipView->UpdateText(Format(tooltipTextFormat, RoundToInt(static_cast<float>(minutes))), 0);
  tooltipView->ShowTooltipWithAnimator();
  touchAnywhereRoutine = HideReminderLater();
}

Routine LOWinStreakBuffBadge::HideReminderLater() {
  // Counts frame time down from 3 seconds; with the short delay after it, the tooltip starts to
  // hide after about 3.25 seconds.
  for (float timer = kReminderSeconds; timer > 0; timer -= Frame::DeltaTime()) co_await NextFrame();
  co_await Delay(kReminderLingerSeconds);
  if (tooltipView) tooltipView->HideTooltipWithAnimator(false);
}
