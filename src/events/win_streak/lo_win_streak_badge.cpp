/*
 * Draws the win streak's lobby badge and plays its change of points. Setup decides whether the
 * badge is visible, dresses it and binds the tap; RefreshBadge then copies the manager's current
 * numbers into the bar and texts at once. TryAnimateBadge plays a pending change, signalled by the
 * manager's pointChanged, and ends in RefreshBadge so that the badge matches the manager again.
 * The teaser badge supplies its own condition, click and icon to its base class.
 */
#include "events/win_streak/lo_win_streak_badge.h"

#include "app/g.h"
#include "assets/asset_manager.h"
#include "data/liveevents/live_event_manager.h"
#include "data/liveevents/live_event_types.h"
#include "engine/core/class_registry.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "events/win_streak/lo_win_streak_manager.h"
#include "events/win_streak/lo_win_streak_start_end_popup.h"
#include "framework/audio/audio_player.h"
#include "framework/audio/audio_type.h"
#include "framework/util/time_texts.h"
#include "framework/util/ui_extensions.h"
#include "ui/hub/ui_root.h"
#include "ui/widgets/add_amount_badge.h"

REGISTER_CLASS(LOWinStreakBadge, LiveOpBadge);
REGISTER_CLASS(LOWinStreakBadgeTeaser, LiveOpBadgeTeaser);

namespace {

constexpr float kStartSeconds = 1;
constexpr float kFillSeconds = 1;
constexpr int kMilestoneSoundEvery = 5;

LOWinStreakManager& Streak() { return *G::loWinStreakManager; }

}  // namespace

void LOWinStreakBadge::Setup(bool isLobbyHUD) {
  if (isLobbyHUD) SetPriorities(&HUDPriorityLeftWrapper::winStreakPriority);
  // Needs the pictures loaded, the event available and time left; if one is missing, the badge is
  // switched off before anything is bound or drawn.
  const bool visible = G::asset->IsLiveOpsBundleLoaded(LiveOpsType::WinStreak) && Streak().IsLiveOpsAvailable() &&
                       Streak().GetRemainingTime() > TimeSpan();
  if (!visible) {
    Owner()->SetActive(false);
    return;
  }
  const auto icon = DressIcon(LiveOpsType::WinStreak, spriteNameBadgeIcon,
                              G::liveEventManager->IsLiveOpsActive(LiveOpsType::WinStreak) && Streak().HasDoneFTUE());
  // The "+1" badge borrows the same icon, if there is one.
  if (addAmountBadge && icon) addAmountBadge->SetIcon(icon);
  Owner()->SetActive(true);
  BindClick([] { Detach(G::uiRoot->ShowLOWinStreakPopup(false)); });
  RefreshBadge();
  firstSetup = false;
  RefreshTimer();
  if (isLobbyHUD) JoinLeftColumn();
}

void LOWinStreakBadge::RefreshBadge() {
  lastPoint = Streak().GetCurrentPoint();
  // The fill is set directly, without a tween, so calling this in the middle of an animation makes
  // the bar jump.
  fill->fillAmount = Streak().GetMilestoneProgress(-1);
  TrySetText(progress, fmt::format("{}/{}", lastPoint, Streak().GetRequiredPoint()));
  if (winStreakCountText) winStreakCountText->SetText(fmt::format("{}", lastPoint));
}

// A won level shows "+1"; a lost streak only empties the bar.
Task<> LOWinStreakBadge::TryAnimateBadge() {
  LOWinStreakManager& streak = Streak();
  if (!streak.pointChanged) co_return;
  co_await Delay(kStartSeconds);
  // The badge can be destroyed during a wait, so each wait is followed by this check before a
  // member is touched.
  if (!IsAlive()) co_return;
  // Cleared only after the delay: a badge that goes away during it leaves the change pending, and
  // a later badge can still play it.
  streak.pointChanged = false;
  // Points and progress are read once here, so the tweens keep one target even if the streak
  // changes meanwhile; the closing refresh reads them afresh.
  const int points = streak.GetCurrentPoint();
  const float progressNow = streak.GetMilestoneProgress(-1);
  // Zero points mean the streak was lost, so the bar runs down without "+1" or sound.
  if (points == 0) {
    co_await TweenFill(progressNow, kFillSeconds);
    if (IsAlive()) RefreshBadge();
    co_return;
  }
  co_await ShowAddedAmount(1, winStreakCountText, points);
  if (!IsAlive()) co_return;
  G::audioPlayer->PlayClip(AudioType::SFX_CurrencyGoesIntoHUD);
  co_await TweenFill(progressNow, kFillSeconds);
  if (!IsAlive()) co_return;
  // The extra sound belongs to multiples of five: 10 % 5 is 0 and plays one, 7 % 5 is 2 and plays
  // none.
  if (points % kMilestoneSoundEvery == 0) {
    G::audioPlayer->PlayClip(points == streak.GetRequiredPoint() ? AudioType::dollardash_milestone
                                                                 : AudioType::dollardash_milestone_final);
  }
  RefreshBadge();
}

std::string LOWinStreakBadge::TimeText() const { return ToPrettySimpleTime(Streak().GetRemainingTime()); }

bool LOWinStreakBadgeTeaser::ShouldShow() const { return Streak().ShouldShowTeaserBadge(); }

void LOWinStreakBadgeTeaser::OnClick() { G::uiRoot->ShowLOWinStreakStartEndPopup(LOWinStreakPopupMode::Teaser); }

LiveOpsType LOWinStreakBadgeTeaser::Race() const { return LiveOpsType::WinStreak; }
