/*
 * Fills the window from the pass service and then plays the shown progress forward to the real
 * one. The header is drawn from VisualData, which holds the tier and points shown last; Show fills
 * everything in first and only then starts the count-up, which moves VisualData along as it goes.
 * The rows live in entryViews, from which the scroller reads through GetItemCount and SetCell, so
 * they are rebuilt before it is refreshed. While animatingProgress is set, the close, purchase and
 * collect handlers do nothing.
 */
#include "events/spa_pass/spa_pass_window.h"

#include "app/g.h"
#include "data/save/user_data.h"
#include "engine/core/class_registry.h"
#include "engine/core/frame.h"
#include "engine/motion/animation_player.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "events/spa_pass/spa_pass_entry.h"
#include "framework/time_manager.h"
#include "framework/util/time_texts.h"
#include "ui/lists/pooled_scroller.h"
#include "ui/widgets/custom_button.h"

REGISTER_CLASS(SpaPassWindow, UIPopup);

namespace {

constexpr float kTierStepPause = 0.2f;

SpaPassService& Pass() { return *G::spaPassService; }

std::string PointsText(int points, int needed) { return fmt::format("{}/{}", points, needed); }

// A tier that needs no points reads as a full bar, which also avoids dividing by zero. The cast
// keeps the division from being a whole-number one: 30 of 40 gives 0.75, not 0.
float Fill(int points, int needed) { return needed == 0 ? 1.0f : static_cast<float>(points) / needed; }

TimeSpan TimeLeftUntil(DateTime endTime) { return endTime - G::time->NowDateTime(); }

}  // namespace

std::string SpaPassWindow::TimeLeftText(DateTime endTime) {
  // Held at zero, so that an end time already past reads as no time left and not as a negative
  // span.
  return ToPrettySimpleTime(std::max(TimeLeftUntil(endTime), TimeSpan{}));
}

void SpaPassWindow::OnCreated() {
  closeButton->onClick.Add(this, &SpaPassWindow::OnCloseButton);
  infoButton->onClick.Add(this, &SpaPassWindow::OnInfoButton);
  purchaseButton->onClick.Add(this, &SpaPassWindow::OnPurchaseButton);
}

Task<> SpaPassWindow::SetUp() {
  ++G::userData->PlayerSpecialEvents.SpaPass.SpaPassShownTimes;
  animatingProgress = false;
  ReadLabels();
  co_return;
}

void SpaPassWindow::ReadLabels() {
  titleText->SetCopyKey("Popup_SpaPass_Title");
  paidPassLabelText->SetCopyKey("Popup_SpaPass_Title_Button_Pass");
  activateTagText->SetCopyKey("Popup_SpaPass_Button_Pass_Activate");
  freePassLabelText->SetCopyKey("Popup_SpaPass_Button_Pass_Free");
  completedPanelText->SetCopyKey("Popup_SpaPass_Desc_Complete");
}

Task<bool> SpaPassWindow::Show() {
  // Taken before the first wait, so that it can be asked after each one whether the window still
  // exists before its members are touched.
  const Ref<SpaPassWindow> self(this);
  const bool shown = co_await UIPopup::Show();
  if (!shown || !self->IsAlive()) co_return shown;
  co_await UpdateAllVisuals();
  if (!self->IsAlive()) co_return shown;
  // Started only once the header and rows show the old progress, which the count-up then moves on
  // from.
  Detach(TryAnimateProgress());
  G::tutorialAgentRegistry->Register(Ref<Object>(this));
  co_return shown;
}

// The window goes with its closing: the hub makes a new one the next time.
Task<bool> SpaPassWindow::Hide() {
  const Ref<SpaPassWindow> self(this);
  const bool hidden = co_await UIPopup::Hide();
  // A hide that did not go through leaves the window registered, its timer running and its object
  // in place.
  if (!hidden) co_return hidden;
  co_await NextFrame();
  G::tutorialAgentRegistry->Unregister(Ref<Object>(this));
  ResetTimerUpdate();
  Destroy(Owner());
  co_return hidden;
}

void SpaPassWindow::OnSpaPassUpdated() {
  UpdateHeaderVisuals();
  UpdateEntries();
  TryStartTimer();
  // Before the scroller is initialised there is nothing to refresh; FillHeaderAndRows hands it the
  // rows then.
  if (scrollerInited) pooledScroller->RefreshData();
}

Task<> SpaPassWindow::UpdateAllVisuals() { return FillHeaderAndRows(true); }

Task<> SpaPassWindow::FillAsGrownIn() { return FillHeaderAndRows(false); }

Task<> SpaPassWindow::FillHeaderAndRows(bool timerRuns) {
  const Ref<SpaPassWindow> self(this);
  // Reset first, because UpdateEntries leaves focusIndex alone when the service has no row to
  // focus on.
  focusIndex = 0;
  UpdateHeaderVisuals();
  UpdateEntries();
  if (timerRuns) {
    TryStartTimer();
  } else {
    timerText->SetText(TimeLeftText(Pass().GetSpaPassEndTime()));
  }
  // The scroller is initialised once and only refreshed after that. Its flag is set after the
  // wait, so an update that comes in meanwhile does not refresh a list still being made.
  if (!scrollerInited) {
    co_await pooledScroller->Initialize(this);
    if (!self->IsAlive()) co_return;
    scrollerInited = true;
  } else {
    pooledScroller->RefreshData();
  }
  pooledScroller->Focus(focusIndex);
}

// Draws the progress shown last, which can lag behind the real one until TryAnimateProgress has
// caught up. With 30 points of 40 the text reads "30/40" and the bar stands at 0.75. The progress
// panel and the completed panel exclude each other.
void SpaPassWindow::UpdateHeaderVisuals() {
  const int tier = Pass().VisualData.PopupTier;
  const int points = Pass().VisualData.PopupPoints;
  const int needed = Pass().GetNeededExperience(tier);
  currentLevelText->SetText(std::to_string(tier));
  currentProgressText->SetText(PointsText(points, needed));
  currentFill->fillAmount = Fill(points, needed);
  activateObject->SetActive(!Pass().IsSpaPassPaid());
  const bool completed = Pass().IsSpaPassCompleted();
  progressPanelObject->SetActive(!completed);
  completedPanelObject->SetActive(completed);
}

void SpaPassWindow::UpdateEntries() {
  std::vector<SpaPassEntryViewData> rows;
  int focus = 0;
  // The rows are replaced either way; only the focus depends on the result.
  if (Pass().FillSpaPassEntries(rows, focus)) focusIndex = focus;
  entryViews = std::move(rows);
}

void SpaPassWindow::TryStartTimer() {
  // Cancels the loop before, so that a single one writes the timer text. A new source is needed
  // each time, since a cancelled token stays cancelled.
  ResetTimerUpdate();
  Detach(UpdateTimer(Pass().GetSpaPassEndTime(), timerTokenSource.emplace().Token()));
}

void SpaPassWindow::ResetTimerUpdate() {
  if (timerTokenSource) timerTokenSource->Cancel();
  timerTokenSource.reset();
}

Task<> SpaPassWindow::UpdateTimer(DateTime endTime, CancellationToken token) {
  const Ref<SpaPassWindow> self(this);
  const auto left = [endTime] { return TimeLeftUntil(endTime); };
  timerText->SetText(ToPrettySimpleTime(left()));
  // A pass already over when the timer starts gets its text and no loop; only an end that passes
  // while the loop runs leads to OnCloseButton.
  if (left() < TimeSpan{}) co_return;
  while (!token.IsCancelled() && self->IsAlive()) {
    timerText->SetText(TimeLeftText(endTime));
    if (left() < TimeSpan{}) {
      OnCloseButton();
      co_return;
    }
    co_await NextFrame(token);
  }
}

Task<> SpaPassWindow::TryAnimateProgress() {
  const Ref<SpaPassWindow> self(this);
  animatingProgress = true;
  // A reference, not a copy: each step below is written to the service's own VisualData, from
  // which the header is redrawn and the next count-up starts.
  PassVisualData& shown = Pass().VisualData;
  const int realTier = Pass().GetCurrentTier();
  const int realPoints = Pass().GetCurrentExperience();
  if (shown.PopupTier != realTier || shown.PopupPoints != realPoints) {
    co_await Delay(kTierStepPause);
    // Fills one tier after another. From tier 2 with 30 points to tier 4 with 10, the bar runs
    // from 30 to full, then from 0 to full for tier 3, and the part after the loop runs it from 0
    // to 10.
    while (self->IsAlive() && shown.PopupTier < realTier) {
      const int needed = Pass().GetNeededExperience(shown.PopupTier);
      co_await AnimateProgressLoop(nextTierProgressAnimationDuration, shown.PopupPoints, needed, needed);
      if (!self->IsAlive()) co_return;
      // Moved on before the pause, so a window that goes during it leaves this tier counted as
      // shown. The level text follows only after the pause.
      ++shown.PopupTier;
      shown.PopupPoints = 0;
      currentProgressText->SetText(PointsText(needed, needed));
      animation->Play(TIER_UPGRADED);
      co_await Delay(kTierStepPause);
      if (!self->IsAlive()) co_return;
      currentLevelText->SetText(std::to_string(shown.PopupTier));
      UpdateEntries();
      if (scrollerInited) pooledScroller->RefreshData();
    }
    if (!self->IsAlive()) co_return;
    if (shown.PopupPoints != realPoints) {
      co_await AnimateProgressLoop(singleTierProgressAnimationDuration, shown.PopupPoints, realPoints,
                                   Pass().GetNeededExperience(shown.PopupTier));
      if (!self->IsAlive()) co_return;
    }
  }
  // Sets the exact end, since AnimateProgressLoop draws its last frame just short of it. The
  // redraw then also brings in the completed panel if the pass is done.
  shown.PopupPoints = realPoints;
  UpdateHeaderVisuals();
  animatingProgress = false;
}

// Moves the bar and its text evenly from one count to the other. Halfway from 10 to 30 points of
// 40, the bar stands at 0.5 and the text reads "20/40"; fractions of a point are cut off. A
// duration of zero skips the loop and so never divides by it.
Task<> SpaPassWindow::AnimateProgressLoop(float duration, int from, int to, int neededAmount) {
  const Ref<SpaPassWindow> self(this);
  float elapsed = 0;
  const int added = to - from;
  const float p0 = Fill(from, neededAmount), p1 = Fill(to, neededAmount);
  while (elapsed < duration && self->IsAlive()) {
    currentFill->fillAmount = p0 + std::clamp(elapsed / duration, 0.0f, 1.0f) * (p1 - p0);
    currentProgressText->SetText(PointsText(static_cast<int>(elapsed * added / duration) + from, neededAmount));
    elapsed += Frame::DeltaTime();
    co_await NextFrame();
  }
}

void SpaPassWindow::OnCloseButton() {
  if (!animatingProgress) Detach(Hide());
}

void SpaPassWindow::OnPurchaseButton() {
  if (!animatingProgress) Pass().OpenSpaPassConfirmPopup(SpaPassService::OfferedSource::OfferPopup);
}

// The callback runs only when the service grants the claim, and it may be empty.
void SpaPassWindow::OnCollectClicked(int index, PassType passType, const std::function<void(PassType)>& callback) {
  if (animatingProgress) return;
  if (Pass().TryClaimReward(index, passType) && callback) callback(passType);
}

// Ignores a cell of another kind and an index outside the rows. The collect handler holds the
// window by a plain pointer, so an entry must not call it once the window is gone.
void SpaPassWindow::SetCell(Ref<ICell> cell, int index) {
  const auto entry = Ref<SpaPassEntry>(dynamic_cast<SpaPassEntry*>(cell.Get()));
  if (!entry || index < 0 || index >= std::ssize(entryViews)) return;
  entry->SetState(
      entryViews[index],
      [this](int tier, PassType type, std::function<void(PassType)> done) { OnCollectClicked(tier, type, done); },
      index);
}

// Of the three addresses, the window's own is answered by IsOpen and the two reward ones by
// GetTarget.
bool SpaPassWindow::CanMatch(const std::string& address) const {
  return address == kWindowAddress || address == tutorialRewardFree || address == tutorialRewardPaid;
}

bool SpaPassWindow::IsOpen(const std::string& address) const {
  return address == kWindowAddress && Owner()->ActiveInHierarchy();
}

// The tutorial points at the first tier's cells only.
Task<Ref<SceneObject>> SpaPassWindow::GetTarget(std::string address) {
  if (address != tutorialRewardFree && address != tutorialRewardPaid) co_return nullptr;
  for (const Ref<SceneObject>& child : std::vector(entryParentTransform->Children())) {
    const auto entry = child->GetComponent<SpaPassEntry>();
    // The list's prototype row stays hidden beside the pooled ones.
    if (!entry || entry->index != 0 || !child->ActiveInHierarchy()) continue;
    co_return address == tutorialRewardFree ? entry->TutorialFreeRewardHighlight : entry->TutorialPaidRewardHighlight;
  }
  co_return nullptr;
}
