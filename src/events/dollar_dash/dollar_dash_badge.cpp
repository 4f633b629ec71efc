#include "events/dollar_dash/dollar_dash_badge.h"

#include "app/g.h"
#include "assets/asset_manager.h"
#include "data/liveevents/live_event_manager.h"
#include "data/liveevents/live_event_types.h"
#include "data/save/user_data.h"
#include "engine/core/class_registry.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "events/dollar_dash/dollar_dash_manager.h"
#include "framework/util/time_texts.h"
#include "framework/util/ui_extensions.h"
#include "ui/hub/ui_root.h"
#include "ui/lobby/lobby_ui.h"
#include "ui/widgets/add_amount_badge.h"

REGISTER_CLASS(DollarDashBadge, LiveOpBadge);
REGISTER_CLASS(DollarDashBadgeTeaser, LiveOpBadgeTeaser);

namespace {

constexpr float kFillSeconds = 1;

}  // namespace

void DollarDashBadge::Setup(bool isLobbyHUD) {
  if (isLobbyHUD) SetPriorities(&HUDPriorityLeftWrapper::dollarDashPriority);
  const DollarDashManager& dash = *G::DollarDashManager;
  inLobby = isLobbyHUD;
  const bool visible = G::asset->IsLiveOpsBundleLoaded(LiveOpsType::CashFrenzy) && dash.isEventAvailable &&
                       dash.IsFeatureUnlocked() && !dash.HasClaimAllRewards() && !TimeIsUp();
  if (!visible) {
    Owner()->SetActive(false);
    return;
  }
  // The first-time event wears the plain look; scheduled ones their theme.
  DressIcon(LiveOpsType::CashFrenzy, spriteNameBadgeIcon,
            G::liveEventManager->IsLiveOpsActive(LiveOpsType::CashFrenzy) && G::userData->dollarDashData.hasDoneFTUE);
  Owner()->SetActive(true);
  BindClick([] { G::uiRoot->ShowDollarDashPopup(DollarDashReason::Manual); });
  if (std::exchange(firstSetup, false)) RefreshBadge();
  RefreshTimer();
  if (isLobbyHUD) JoinLeftColumn();
}

void DollarDashBadge::RefreshBadge() {
  const DollarDashManager& dash = *G::DollarDashManager;
  lastPoint = G::userData->dollarDashData.currentEventPoint;
  fill->fillAmount = dash.GetCurrentBarFill();
  TrySetText(progress, dash.GetProgressText());
}

// The "+N" is the cash that the last level counted, not the difference since the badge last showed.
Task<> DollarDashBadge::TryAnimateBadge() {
  const DollarDashManager& dash = *G::DollarDashManager;
  if (!dash.isEventAvailable) co_return;
  const int32_t points = G::userData->dollarDashData.currentEventPoint;
  if (points < lastPoint) {
    // A new event or tier restarted the count.
    lastPoint = 0;
    fill->fillAmount = dash.GetCurrentBarFill();
    TrySetText(progress, dash.GetProgressText());
  }
  const int32_t gained = points - std::exchange(lastPoint, points);
  if (gained < 1) co_return;
  if (addAmountBadge) {
    addAmountBadge->SetIconCurrencyVisualSetter();
    co_await addAmountBadge->Show(dash.JustReceivedPointsAmount());
  }
  if (!IsAlive()) co_return;
  TrySetText(progress, dash.GetProgressText());
  co_await TweenFill(dash.GetCurrentBarFill(), kFillSeconds);
}

bool DollarDashBadge::TimeIsUp() { return G::DollarDashManager->GetTimeRemaining() <= 0; }

// The badge leaves the column as its event's time runs out, rather than stand reading nothing left until the event
// ends; the event's end sets the badge up again.
void DollarDashBadge::OnUpdate() {
  if (TimeIsUp()) {
    Owner()->SetActive(false);
    if (inLobby && G::lobbyUI) G::lobbyUI->SortLeftBadges();
    return;
  }
  LiveOpBadge::OnUpdate();
}

std::string DollarDashBadge::TimeText() const { return ToPrettySimpleTime(G::DollarDashManager->GetTimeRemaining()); }

bool DollarDashBadgeTeaser::ShouldShow() const { return G::DollarDashManager->ShouldShowTeaserBadge(); }

void DollarDashBadgeTeaser::OnClick() { G::uiRoot->ShowDollarDashTeaserPopup(); }

LiveOpsType DollarDashBadgeTeaser::Race() const { return LiveOpsType::CashFrenzy; }
