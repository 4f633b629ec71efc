/*
 * Drives the spa rush window from the data it is given to the way it closes. SetUp fills the
 * entries, words and time left, and stores the ladder's fill as a fraction; Show then plays that
 * fill once the popup has opened, so SetUp must run before Show. Both buttons run
 * CloseSpaRushWindowFlow, which decides what the lobby does next. The window is registered with
 * the tutorial agents while it is shown.
 */
#include "ui/lobby/spa_rush/spa_rush_window.h"

#include "app/g.h"
#include "app/signals/f.h"
#include "assets/asset_manager.h"
#include "data/liveevents/live_event_manager.h"
#include "data/liveevents/live_event_types.h"
#include "engine/core/class_registry.h"
#include "engine/motion/animator.h"
#include "engine/motion/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "events/spa_rush/lo_spa_rush_manager.h"
#include "framework/time_manager.h"
#include "framework/util/number_texts.h"
#include "framework/util/time_texts.h"
#include "meta/saga/saga_map_handler.h"
#include "meta/saga/saga_map_service.h"
#include "ui/lobby/lobby_queue.h"
#include "ui/lobby/spa_rush/spa_rush_entry.h"
#include "ui/widgets/custom_button.h"

REGISTER_CLASS(SpaRushWindow, UIPopup);

namespace {

constexpr float kFillSeconds = 0.6f;
constexpr const char* kBackgroundSprite = "Event_Popup_Background-Full";

}  // namespace

void SpaRushWindow::OnCreated() {
  const auto close = [this] { Detach(CloseSpaRushWindowFlow(Ref<UIPopup>(this))); };
  closeButton->onClick.Add(close);
  playButton->onClick.Add(close);
}

// Each tier takes an equal part of the bar, however far apart the goals lie. With goals 10 and 30,
// CurrentTier 1 and 20 points, the first tier gives 0.5 and the second (20 - 10) / (30 - 10) / 2 =
// 0.25, so the result is 0.75. An empty ladder returns 1 and counts as completed.
float SpaRushWindow::ProgressOf(const Data& data, bool* completed) {
  const auto tiers = static_cast<int32_t>(data.Rewards.size());
  if (completed) *completed = data.CurrentTier >= tiers;
  if (tiers == 0) return 1;
  float progress = 0;
  int64_t previousGoal = 0;
  for (int32_t i = 0; i < tiers; ++i) {
    const int64_t goal = data.Rewards[static_cast<size_t>(i)].Points;
    if (i < data.CurrentTier) progress += 1.0f / static_cast<float>(tiers);
    if (i == data.CurrentTier) {
      // A goal no higher than the one before is already reached.
      const float share = goal > previousGoal
                              ? static_cast<float>(data.Points - previousGoal) / static_cast<float>(goal - previousGoal)
                              : 1.0f;
      progress += share / static_cast<float>(tiers);
      // Points can reach the last goal before CurrentTier has moved past it; the ladder counts as
      // completed then too.
      if (completed && i == tiers - 1 && share >= 1) *completed = true;
    }
    previousGoal = goal;
  }
  return progress;
}

void SpaRushWindow::SetUp(Data data) {
  completedObject->SetActive(data.EventCompleted);
  playObject->SetActive(!data.EventCompleted);
  // The window has a fixed set of entries: with 5 entries and 3 rewards the last two are hidden.
  // Rewards beyond the entries are not shown, yet they still count in ProgressOf.
  for (size_t i = 0; i < entries.size(); ++i) {
    const bool hasTier = i < data.Rewards.size();
    entries[i]->Owner()->SetActive(hasTier);
    if (!hasTier) continue;
    entries[i]->SetUp({.TierIndex = static_cast<int32_t>(i),
                       .Completed = static_cast<int32_t>(i) < data.CurrentTier,
                       .Goal = data.Rewards[i].Points});
  }
  bool completed = false;
  // Only stored here; the bar itself moves in Show.
  progressFillAmount = ProgressOf(data, &completed);
  points->SetText(PrettyString(data.Points));
  timerTokenSource.Cancel();
  timerTokenSource = CancellationSource();
  timeLeft->SetText(ToPrettySimpleTime(G::loSpaRushManager->GetRemainingTime()));
  // A null sprite leaves the image as it is, so the window keeps its own background while no
  // live-op spa rush runs.
  if (const auto sprite = SpaRushThemedSprite(kBackgroundSprite); imgBg && sprite) imgBg->sprite = sprite;
  txtTitle->SetCopyKey("Popup_Customer_Frenzy_Title");
  // The words follow the tiers and points that ProgressOf judged, while the two objects above
  // follow EventCompleted.
  txtDescription->SetCopyKey(completed ? "Popup_Customer_Frenzy_Description_Completed"
                                       : "Popup_Customer_Frenzy_Description");
  if (playButton->txt)
    playButton->txt->SetCopyKey(completed ? "Popup_Customer_Frenzy_Button_Completed"
                                          : "Popup_Customer_Frenzy_Button_Play");
}

Task<bool> SpaRushWindow::Show() {
  // When the popup does not open, nothing is registered and the bar stays still.
  if (!co_await UIPopup::Show()) co_return false;
  G::tutorialAgentRegistry->Register(Ref<Object>(this));
  if (progressAnimator) progressAnimator->SetFloat("ProgressFill", progressFillAmount);
  if (progressFill) {
    // The tween is detached and outlives this call, so its lambdas hold their own reference to the
    // bar and not the window's field.
    const Ref<Image> bar = progressFill;
    // The bar starts from empty each time the window is shown. Its target is capped at 1, since
    // ProgressOf may go above that once the points pass the last goal.
    bar->fillAmount = 0;
    Detach(Tweens::To(
               bar, [bar] { return bar->fillAmount; }, [bar](float value) { bar->fillAmount = value; },
               std::min(progressFillAmount, 1.0f), kFillSeconds)
               .SetEase(Ease::OutQuad));
  }
  co_return true;
}

Task<bool> SpaRushWindow::Hide() {
  if (!co_await UIPopup::Hide()) co_return false;
  // The agent is unregistered a frame after hiding, and the reference is tested again because the
  // window may be gone by then.
  const Ref<SpaRushWindow> self(this);
  co_await NextFrame();
  if (self) G::tutorialAgentRegistry->Unregister(Ref<Object>(this));
  co_return true;
}

Task<> SpaRushWindow::CollectReward(int tier) {
  // A tier outside the entries is ignored without an error.
  if (tier < 0 || static_cast<size_t>(tier) >= entries.size()) co_return;
  co_await entries[static_cast<size_t>(tier)]->ClaimPrize();
}

Task<> SpaRushWindow::UpdateTimer(DateTime endTime, CancellationToken cancellation) {
  // The countdown ends with the caller's token or with this window, whichever comes first.
  return CountDownTo(timeLeft, endTime, CancellationToken::Either(cancellation, DestroyToken()));
}

// Both addresses match, but GetTarget finds an object only for the intro, and only when the
// highlight is set; the window's own address gives null.
bool SpaRushWindow::CanMatch(const std::string& address) const {
  return address == kWindowAddress || address == kIntroAddress;
}

Task<Ref<SceneObject>> SpaRushWindow::GetTarget(std::string address) {
  if (address == kIntroAddress && tutorialHighlight) co_return tutorialHighlight.Get();
  co_return nullptr;
}

Ref<Sprite> SpaRushThemedSprite(const std::string& name) {
  const LiveEventManager& events = *G::liveEventManager;
  if (!events.IsLiveOpsActive(LiveOpsType::CustomerFrenzy)) return nullptr;
  const auto schedule = events.GetLiveOpsConfig(LiveOpsType::CustomerFrenzy);
  return G::asset->GetSpriteScheduledLiveEvent(name, schedule ? schedule->themeId : "");
}

// The time is written before it is tested, so the last text comes from the first negative span;
// exactly zero left still runs another frame. The text and the token are checked again each frame.
Task<> CountDownTo(Ref<Text> text, DateTime endTime, CancellationToken cancellation) {
  while (text && !cancellation.IsCancelled()) {
    const TimeSpan left = endTime - G::time->NowDateTime();
    text->SetText(ToPrettySimpleTime(left));
    if (left < TimeSpan()) co_return;
    co_await NextFrame();
  }
}

// A claimable chest comes first and is the only case that moves the lobby's queue on. Otherwise
// the window stays up until the pre-level flow has been awaited, or the level focus is forced
// open, and hides last.
Task<> CloseSpaRushWindowFlow(Ref<UIPopup> window) {
  SagaMapService& saga = *G::sagaMapService;
  if (saga.IsCurrentChestClaimable()) {
    Detach(window->Hide());
    F::LobbyDequeue();
    co_return;
  }
  if (G::lobbyQueue->preLevelFlowTriggered) {
    co_await G::sagaMapHandler->OpenPreLevelPopupFlow(saga.GetFocusLevel(), Boost::None, false);
    G::sagaMapService->ResetFocusOpen();
  } else {
    saga.ForceLevelFocusOpen(true);
  }
  // Tested here because the window may have gone during the awaited flow; the chest's branch hides
  // it before anything is awaited.
  if (window) Detach(window->Hide());
}
