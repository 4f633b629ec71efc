/*
 * Shows the pot after a level and animates it from its amount before the win to the one after.
 * Setup draws a settled state and keeps the data, from which OnUpdate runs the countdown and
 * switches the view off at the end time. AnimateToNewSetup tweens the bar and texts, settles
 * through Setup, waits for a running tutorial and then may open the piggy window.
 */
#include "offers/piggy_bank/piggy_post_game_view.h"

#include "app/g.h"
#include "app/game_support.h"
#include "app/scenes/scene_loader.h"
#include "engine/core/class_registry.h"
#include "engine/core/math.h"
#include "engine/motion/animator.h"
#include "engine/motion/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/copy/copy_manager.h"
#include "framework/time_manager.h"
#include "framework/util/time_texts.h"
#include "framework/zoq.h"
#include "offers/piggy_bank/piggy_ui_helper.h"
#include "services/tracking/tracking_handler.h"
#include "simulation/tutorials/tutorial_manager.h"
#include "ui/widgets/custom_button.h"

REGISTER_CLASS(PiggyPostGameView, Component);

namespace {

// Takes a double so that the tween's in-between amounts work too: 30 of 120 gems give 0.25. A
// maximum of zero or less gives 0 and avoids the division.
float Share(double gems, int64_t maxGems) {
  return maxGems > 0 ? static_cast<float>(gems / static_cast<double>(maxGems)) : 0;
}

}  // namespace

void PiggyPostGameView::OnCreated() { openPiggyBankButton->onClick.Add(this, &PiggyPostGameView::OpenPiggyBankPopup); }

Task<> PiggyPostGameView::Setup(Data data, bool afterGemCount) {
  currentData = data;
  icon->sprite = PiggyUiHelper::GetPiggyIcon(data.PiggyIconTierIdx, data.CurrentGems == data.MaxGems);
  progressBarContainer->SetActive(data.CurrentGems < data.MinGems);
  fillImage->fillAmount = Share(static_cast<double>(data.CurrentGems), data.MaxGems);
  const int64_t shown = afterGemCount ? data.CurrentGems : data.CachedPreviousGems;
  for (const Ref<Text>& text : progressTexts) text->SetText(fmt::format("{} / {}", shown, data.MaxGems));
  fullText->SetCopyKey("HUD_PiggyBank_Full");
  fullContainer->SetActive(data.CurrentGems >= data.MaxGems);
  // With a minimum of 50 and a maximum of 100, this shows from 50 to 99 gems; below that the
  // progress bar shows, and from 100 on the full mark.
  canCollectContainer->SetActive(data.CurrentGems >= data.MinGems && data.CurrentGems < data.MaxGems);
  canNotCollectContainer->SetActive(afterGemCount && data.CurrentGems < data.MinGems);
  UpdateTimers(data);
  if (animator) {
    // Also ends the filling state that AnimateToNewSetup switched on, which relies on its call of
    // Setup for that.
    animator->SetBool("Filling", false);
    animator->SetFloat("FillAmount", Share(static_cast<double>(data.CurrentGems), data.MaxGems));
  }
  co_return;
}

// Image and animator get the same share, so they cannot drift apart during the fill.
void PiggyPostGameView::ShowFill(double gems, int64_t maxGems) {
  fillImage->fillAmount = Share(gems, maxGems);
  if (animator) animator->SetFloat("FillAmount", Share(gems, maxGems));
}

Task<> PiggyPostGameView::AnimateToNewSetup(Data newData, CancellationToken token) {
  const Data data = newData;
  if (animator) animator->SetBool("Filling", true);
  ShowFill(static_cast<double>(data.CachedPreviousGems), data.MaxGems);
  // When the win added nothing, as with a pot already full, the containers stay as they are and
  // the tween runs between two equal amounts.
  if (data.CachedPreviousGems < data.CurrentGems) {
    canNotCollectContainer->SetActive(true);
    progressBarContainer->SetActive(true);
    fullContainer->SetActive(false);
    canCollectContainer->SetActive(false);
    gemCountTextField->SetText("+1");
  }

  // The tween calls back on later frames, when the view may already be destroyed; hence the held
  // reference and the IsAlive test inside.
  const Ref<PiggyPostGameView> self = this;
  co_await Tweens::Value(this, static_cast<float>(data.CachedPreviousGems), static_cast<float>(data.CurrentGems),
                         fillAnimationDuration,
                         [self, data](float value) {
                           if (!self->IsAlive()) return;
                           // The texts use whole gems while the bar moves with the unrounded
                           // value. From 40 to 45, a value of 42.6 writes +3 and 43.
                           const int shown = RoundToInt(value);
                           self->gemCountTextField->SetText(fmt::format("+{}", shown - data.CachedPreviousGems));
                           for (const Ref<Text>& text : self->progressTexts) {
                             text->SetText(fmt::format("{} / {}", shown, data.MaxGems));
                           }
                           self->ShowFill(value, data.MaxGems);
                         })
      .SetEase(Ease::OutQuad)
      .SetCancellation(token);
  // A cancelled fill or a destroyed view stops here, before its members are touched again or a
  // window opens.
  if (token.IsCancelled() || !IsAlive()) co_return;

  co_await Setup(data, true);
  co_await Until([] { return !G::tutorial->running; }, token);
  // True only for the win that passes the mark: with a minimum of 50, going from 45 to 50 counts,
  // going from 50 to 55 does not.
  const bool crossedMin = data.CachedPreviousGems < data.MinGems && data.MinGems <= data.CurrentGems;
  const bool crossedMax = data.CachedPreviousGems < data.MaxGems && data.MaxGems <= data.CurrentGems;
  if ((crossedMin || crossedMax) && G::sceneLoader->StageType == StageType::Level) OpenPiggyBankPopup();
}

void PiggyPostGameView::OpenPiggyBankPopup() {
  const auto data = G::piggyUiHelper->MainPiggyWindowData(false);
  if (!data) return;
  G::gameSupport->trackingHandler->TrackProductViewed(data->ProductId, "icon", "level_finish");
  PiggyUiHelper::OpenWindow(*data, false);
}

void PiggyPostGameView::OnUpdate() {
  // The end time switches off a pot without a clock too; for such a pot only the timers are left
  // out.
  if (currentData.EndsAt < G::time->NowDateTime()) {
    Owner()->SetActive(false);
    return;
  }
  UpdateTimers(currentData);
}

void PiggyPostGameView::UpdateTimers(const Data& data) {
  const TimeSpan remaining = data.EndsAt - G::time->NowDateTime();
  // Splits the time so that at most one of the two timers shows.
  const bool inLastStretch = !data.isUnlimited && remaining < data.LastChanceDuration;
  const bool buyable = data.CurrentGems >= data.MinGems;
  regularTimerContainer->SetActive(!data.isUnlimited && !inLastStretch && buyable);
  lastChanceTimerContainer->SetActive(inLastStretch && buyable);
  const std::string text = ToPrettySimpleTime(remaining);
  regularTimerTextField->SetText(text);
  lastChanceTextField->SetText(text);
}
