/*
 * Fills the lobby badge from its view data and keeps two independent tasks going: the countdown
 * and the ring's fill. Each has its own cancellation source, and a new run cancels the one before
 * it, so repeated set-ups do not leave several countdowns running. When the countdown sees the
 * pass end, it refreshes the special events and then has the handler update the badge.
 */
#include "events/spa_pass/spa_pass_badge_view.h"

#include "app/g.h"
#include "assets/asset_manager.h"
#include "data/config/game_config.h"
#include "engine/core/class_registry.h"
#include "engine/core/frame.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "events/spa_pass/spa_pass_handler.h"
#include "events/special_event_service.h"
#include "framework/audio/audio_player.h"
#include "framework/audio/audio_type.h"
#include "framework/time_manager.h"
#include "framework/util/time_texts.h"
#include "ui/widgets/add_amount_badge.h"
#include "ui/widgets/custom_button.h"

REGISTER_CLASS(SpaPassBadgeView, HUDView);

bool SpaPassBadgeView::CheckAllowShow(LobbyState lobbyState) { return lobbyState != LobbyState::TimeLimitedSpa; }

Task<> SpaPassBadgeView::SetUp(std::shared_ptr<SpaPassBadgeViewData> data) {
  // Null data leaves the badge as it stands, its running countdown included.
  if (!data) co_return;
  // Rebuilt on every set-up, one entry for each left-side slot in the order of the config.
  priorities.clear();
  for (const auto& slot : G::gameConfig->hudPriorityConfig.leftSideHUDPriorities) {
    priorities.push_back(slot.spaPassPriority);
  }
  // The unseen panel and the timer panel take turns: exactly one of them is on.
  unseenPanelObject->SetActive(data->Unseen);
  timerPanelObject->SetActive(!data->Unseen);
  notificationObject->SetActive(data->ClaimableCount > 0);
  unclaimedAmountText->SetText(std::to_string(data->ClaimableCount));
  freePanel->SetActive(!data->Premium);
  premiumPanel->SetActive(data->Premium);
  // Half progress fills half the ring, while a quarter fills 0.8 * 0.25 + 0.1 = 0.3 of it.
  currentFill->fillAmount = GetVisualProgress(data->Progress);
  if (button->txt) button->txt->SetCopyKey("HUD_SpaPass_Button");
  if (timerTokenSource) timerTokenSource->Cancel();
  Detach(UpdateTimer(data->EndTime, timerTokenSource.emplace().Token()));
}

void SpaPassBadgeView::TrySetSceneObjectActive(bool active) { Owner()->SetActive(active); }

void SpaPassBadgeView::SetClickAction(std::function<void()> action) {
  clickAction = std::move(action);
  // Handlers are cleared first, so setting an action again does not make one press run it twice.
  button->onClick.Clear();
  button->onClick.Add(this, [this] {
    if (clickAction) clickAction();
  });
}

// Both ends are written to the ring as given, without the GetVisualProgress mapping that SetUp
// applies.
Task<> SpaPassBadgeView::TryAnimateProgress(float from, float to, float duration, int pointsAdded) {
  if (animationTokenSource) animationTokenSource->Cancel();
  co_await AnimateProgress(from, to, duration, pointsAdded, animationTokenSource.emplace().Token());
}

Task<> SpaPassBadgeView::AnimateProgress(float from, float to, float duration, int pointsAdded,
                                         CancellationToken token) {
  float elapsed = 0;
  addAmountBadge->SetIcon(G::asset->GetSprite("spa_pass_ticket"));
  // The ring starts to move only after the badge with the added points has finished its Show.
  co_await addAmountBadge->Show(pointsAdded);
  G::audioPlayer->PlayClip(AudioType::gem_counting);
  while (elapsed < duration && !token.IsCancelled() && IsAlive()) {
    currentFill->fillAmount = from + (to - from) * std::clamp(elapsed / duration, 0.0f, 1.0f);
    elapsed += Frame::DeltaTime();
    co_await NextFrame();
  }
  // Inside the loop elapsed is still below duration, so the exact end is written here. A duration
  // of zero skips the loop and lands on it directly.
  if (IsAlive()) currentFill->fillAmount = to;
}

// When the pass runs out with the lobby open, the list is refreshed at once so that the next pass shows. The text is
// written again only when the count of whole seconds left has changed, as no shorter change can show in it.
Task<> SpaPassBadgeView::UpdateTimer(DateTime endTime, CancellationToken token) {
  const auto left = [endTime] { return endTime - G::time->NowDateTime(); };
  const auto wholeSeconds = [&left] { return left().ticks / TimeSpan::kTicksPerSecond; };
  timeText->Write([left] { return ToPrettySimpleTime(left()); });
  // A pass already over at set-up gets its text but asks for no refresh; only an end reached
  // during the countdown does.
  if (left() < TimeSpan{}) co_return;
  while (!token.IsCancelled() && IsAlive()) {
    timeText->Write([left] { return ToPrettySimpleTime(std::max(left(), TimeSpan{})); });
    if (left() < TimeSpan{}) {
      co_await G::specialEventService->RefreshSpecialEvents();
      G::spaPassHandler->UpdateBadge();
      co_return;
    }
    const int64_t shown = wholeSeconds();
    // With 12.7 seconds left the count is 12, and the wait ends once it drops to 11. The second
    // condition is needed at the end: the division rounds toward zero, so 0.4 seconds left and 0.4
    // seconds past both count as 0.
    co_await Until([&] { return wholeSeconds() != shown || left() < TimeSpan{}; }, token);
  }
}
