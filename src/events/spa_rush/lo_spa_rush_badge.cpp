/*
 * Shows the spa rush's points and time left, and animates the points gained since they were last
 * drawn. Setup decides whether the badge is visible and draws the numbers on its first visible
 * call only; TryAnimateBadge shows later gains and ends by redrawing. lastPoint is therefore what
 * the badge shows, which can lag behind the manager's count.
 */
#include "events/spa_rush/lo_spa_rush_badge.h"

#include "app/g.h"
#include "assets/asset_manager.h"
#include "data/liveevents/live_event_manager.h"
#include "data/liveevents/live_event_types.h"
#include "engine/core/class_registry.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "events/spa_rush/lo_spa_rush_manager.h"
#include "framework/audio/audio_player.h"
#include "framework/audio/audio_type.h"
#include "framework/util/time_texts.h"
#include "framework/util/ui_extensions.h"
#include "ui/hub/ui_root.h"
#include "ui/widgets/add_amount_badge.h"

REGISTER_CLASS(LOSpaRushBadge, LiveOpBadge);

namespace {

constexpr float kFillSeconds = 1;
constexpr int kMilestoneSoundEvery = 5;

}  // namespace

void LOSpaRushBadge::Setup(bool isLobbyHUD) {
  if (isLobbyHUD) SetPriorities(&HUDPriorityLeftWrapper::liveOpsPriority);
  const LOSpaRushManager& rush = *G::loSpaRushManager;
  const bool visible = G::asset->IsLiveOpsBundleLoaded(LiveOpsType::CustomerFrenzy) && rush.IsLiveOpsAvailable() &&
                       rush.GetRemainingTime() > TimeSpan();
  if (!visible) {
    Owner()->SetActive(false);
    return;
  }
  DressIcon(LiveOpsType::CustomerFrenzy, spriteNameBadgeIcon,
            G::liveEventManager->IsLiveOpsActive(LiveOpsType::CustomerFrenzy));
  Owner()->SetActive(true);
  BindClick([] { Detach(G::uiRoot->ShowLOSpaRushPopup(false)); });
  // Later set-ups leave the old numbers standing, so that TryAnimateBadge still has a difference
  // to show: with 12 drawn and 15 reached, it shows a gain of 3.
  if (std::exchange(firstSetup, false)) RefreshBadge();
  RefreshTimer();
  if (isLobbyHUD) JoinLeftColumn();
}

void LOSpaRushBadge::RefreshBadge() {
  const LOSpaRushManager& rush = *G::loSpaRushManager;
  lastPoint = rush.GetCurrentPoint();
  fill->fillAmount = rush.GetMilestoneProgress(-1);
  TrySetText(progress, fmt::format("{}/{}", lastPoint, rush.GetRequiredPoint()));
}

Task<> LOSpaRushBadge::TryAnimateBadge() {
  LOSpaRushManager& rush = *G::loSpaRushManager;
  if (!rush.pointChanged) co_return;
  // Cleared before the first wait, so that a second call during the animation does not play the
  // same gain again.
  rush.pointChanged = false;
  const int points = rush.GetCurrentPoint();
  const float progressNow = rush.GetMilestoneProgress(-1);
  const int gained = points - lastPoint;
  if (gained != 0 && addAmountBadge) {
    co_await addAmountBadge->Show(gained);
    if (!IsAlive()) co_return;
    G::audioPlayer->PlayClip(AudioType::SFX_CurrencyGoesIntoHUD);
  }
  co_await TweenFill(progressNow, kFillSeconds);
  if (!IsAlive()) co_return;
  // Sounds only when the new total is a multiple of five: a gain that ends on 15 does, one that
  // ends on 17 does not.
  if (gained != 0 && points % kMilestoneSoundEvery == 0) {
    G::audioPlayer->PlayClip(points == rush.GetRequiredPoint() ? AudioType::dollardash_milestone
                                                               : AudioType::dollardash_milestone_final);
  }
  // Brings lastPoint up to date, from which the next gain is counted.
  RefreshBadge();
}

std::string LOSpaRushBadge::TimeText() const { return ToPrettySimpleTime(G::loSpaRushManager->GetRemainingTime()); }
