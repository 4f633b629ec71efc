/*
 * Shows the event's points, bar and remaining time, and animates them when points come in. SetUp
 * stores the points and the goal that TryAnimateProgress later counts from, so it has to run
 * first. The countdown and the progress animation each have their own cancellation source, so
 * restarting one leaves the other running.
 */
#include "ui/lobby/spa_rush/spa_rush_badge_view.h"

#include "app/g.h"
#include "engine/core/class_registry.h"
#include "engine/core/frame.h"
#include "engine/motion/animation_player.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/audio/audio_player.h"
#include "framework/audio/audio_type.h"
#include "framework/util/ui_extensions.h"
#include "ui/lobby/spa_rush/spa_rush_window.h"
#include "ui/widgets/custom_button.h"

REGISTER_CLASS(SpaRushBadgeView, HUDView);

namespace {

std::string AmountText(int64_t points, int64_t maxPoints) { return fmt::format("{}/{}", points, maxPoints); }

// An empty range reads as done, rather than dividing by nothing.
float FillOf(const SpaRushBadgeViewData& data) {
  // The bar covers only the current tier. With MinPoints 100, MaxPoints 300 and Points 150 the
  // fill is 50 / 200, or 0.25.
  const int64_t range = data.MaxPoints - data.MinPoints;
  if (range <= 0) return 1;
  return static_cast<float>(data.Points - data.MinPoints) / static_cast<float>(range);
}

}  // namespace

Task<> SpaRushBadgeView::SetUp(std::shared_ptr<ViewData> viewData) {
  // Without data the badge keeps its earlier texts, and a countdown already running goes on.
  if (!viewData) co_return;
  maxPoints = viewData->MaxPoints;
  badgePoints = viewData->Points;
  amount->SetText(AmountText(viewData->Points, viewData->MaxPoints));
  currentFill->fillAmount = FillOf(*viewData);
  if (const auto sprite = SpaRushThemedSprite("SpaRushBadge_BG"); bgImage && sprite) bgImage->sprite = sprite;
  // The old countdown is cancelled before a new one starts, as two would write to the same text.
  // The new one also stops when the badge is destroyed.
  timerTokenSource.Cancel();
  timerTokenSource = CancellationSource();
  Detach(CountDownTo(timeText, viewData->EndTime, CancellationToken::Either(timerTokenSource.Token(), DestroyToken())));
}

Task<> SpaRushBadgeView::TryAnimateProgress(float from, float to, int64_t pointsAdded) {
  animationTokenSource.Cancel();
  animationTokenSource = CancellationSource();
  // The token is kept in a local because a newer call replaces the member source.
  const CancellationToken token = animationTokenSource.Token();
  // The badge can be destroyed while a frame is awaited, so self is tested before members are
  // touched again.
  const Ref<SpaRushBadgeView> self(this);
  G::audioPlayer->PlayClip(AudioType::gem_counting);
  float elapsed = 0;
  while (self && !token.IsCancelled() && elapsed < kProgressSeconds) {
    elapsed += Frame::DeltaTime();
    const float t = std::clamp(elapsed / kProgressSeconds, 0.0f, 1.0f);
    // Halfway through, 40 points with 10 added show as 45. The stored badgePoints does not change
    // here; only SetUp moves it.
    const auto shown = static_cast<int64_t>(std::nearbyint(static_cast<double>(badgePoints) + t * pointsAdded));
    amount->SetText(AmountText(shown, maxPoints));
    currentFill->fillAmount = from + t * (to - from);
    if (t >= 1) break;
    co_await NextFrame();
  }
  if (!self) co_return;
  // A cancelled animation also settles on its own target, so a newer one starts from a resting bar.
  if (animation && animation->GetClip(kClipDefaultState)) animation->Play(kClipDefaultState);
  currentFill->fillAmount = to;
}

void SpaRushBadgeView::AnimateAddPoints(int64_t points) {
  if (!animation || !animation->GetClip(kClipAddAmount)) return;
  TrySetText(addPointsText, fmt::format("+{}", points));
  animation->Play(kClipAddAmount);
}

void SpaRushBadgeView::SetClickAction(std::function<void()> clickAction) {
  button->onClick.Add(std::move(clickAction));
}

void SpaRushBadgeView::TrySetSceneObjectActive(bool active) { Owner()->SetActive(active); }
