/*
 * Connects the spa pass to the lobby by turning the pass service's state into a badge, its
 * animation and a decision on the automatic popup. The progress and the display values stay in the
 * service and the save; nothing is kept here.
 */
#include "events/spa_pass/spa_pass_handler.h"

#include "app/g.h"
#include "app/signals/f.h"
#include "data/save/user_data.h"
#include "events/spa_pass/spa_pass_badge_view.h"
#include "events/spa_pass/spa_pass_service.h"
#include "ui/hub/ui_root.h"

namespace {

constexpr int kPopupEveryTiers = 3;

}  // namespace

bool SpaPassHandler::GetBadgeData(SpecialEventBadgeInfo<ISpecialEventBadgeData>& info) {
  const auto data = G::spaPassService->TryGetSpaPassBadgeViewData();
  if (!data) {
    info = {};
    return false;
  }
  info = {.EventType = GetEventType(),
          .Address = kBadgeTemplate,
          .ClickAction = [this] { OnBadgeClicked(); },
          .Data = data};
  return true;
}

// The cast is tested before the service is asked, because a successful TryAnimateSpaPassBadge
// moves the display values on and so uses the animation up.
Task<> SpaPassHandler::TryAnimateBadge(ISpecialEventBadge* badge) {
  auto* view = dynamic_cast<SpaPassBadgeView*>(badge);
  float from = 0, to = 0, duration = 0;
  int addPoints = 0;
  if (!view || !G::spaPassService->TryAnimateSpaPassBadge(from, to, duration, addPoints)) co_return;
  // Keeps the view referenced while the coroutine is suspended in the animation.
  const Ref<SpaPassBadgeView> held(view);
  co_await held->TryAnimateProgress(from, to, duration, addPoints);
}

bool SpaPassHandler::CanShowPopup() {
  const SpaPassService& pass = *G::spaPassService;
  if (!pass.IsSpaPassActive()) return false;
  const SpaPassPlayerData& record = G::userData->PlayerSpecialEvents.SpaPass;
  // A tier that has had its popup gets no second one, even when it is the last.
  if (record.CurrentTier == record.lastTierEventClaimAutoPopup) return false;
  if (pass.IsSpaPassCompleted()) return true;
  // Tier 0 also divides by three, but it has no unlocked rewards, so the count stops it; tier 6
  // with one reward left passes.
  return record.CurrentTier % kPopupEveryTiers == 0 && pass.GetUnclaimedRewardCount() > 0;
}

Task<bool> SpaPassHandler::PopupFlow(CancellationToken token) {
  co_await G::uiRoot->OpenSpaPassPopup();
  co_return false;
}

Task<bool> SpaPassHandler::ClaimFlow(CancellationToken token) { co_return false; }

void SpaPassHandler::UpdateBadge() { F::UpdateSpecialEventBadge(GetEventType()); }

void SpaPassHandler::OnBadgeClicked() { F::OpenSpaPass(); }
