/*
 * Shows progress to a milestone as text, dots and a bar, and runs a separate timer bar for the
 * combo. Refresh reports through its callback once the progress bar has settled, so a caller can
 * chain the next milestone from it. That callback may call Refresh again, and the last count is
 * kept in a field to notice this.
 */
#include "presentation/hud/combo_milestone_info_ui.h"

#include "app/g.h"
#include "data/config/level_config.h"
#include "engine/core/class_registry.h"
#include "engine/motion/tweens.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "presentation/customers/customer_presentation_factory.h"
#include "simulation/stations/combo_manager.h"

REGISTER_CLASS(ComboMilestoneInfoUI, ComboTimerWidget);

namespace {

constexpr float kIconSwellSeconds = 0.25f;
constexpr float kProgressSeconds = 0.5f;

// The end is exclusive: 2 and 3 show just the object at index 2. Bounds beyond the list are
// harmless.
void ShowRange(const std::vector<Ref<SceneObject>>& objects, int begin, int end) {
  for (int index = 0; index < std::ssize(objects); ++index) objects[index]->SetActive(index >= begin && index < end);
}

}  // namespace

void ComboMilestoneInfoUI::OnLevelCompleted() {
  rootTimer->SetActive(false);
  KillTimer();
}

// When animated, the old icon stays through the swell and the shrink, and the new one replaces it
// after half a second by a second call without animation.
void ComboMilestoneInfoUI::SetIcon(ComboMilestoneRewardType rewardType, bool animate) {
  if (!animate) return ShowRange(icons, ToInt(rewardType), ToInt(rewardType) + 1);
  G::customerPresentationFactory->ShowComboPatienceRestoreParticles(rewardType);
  Tweens::NewSequence(this)
      .Append(Tweens::Scale(rootIcon, 1.2f, kIconSwellSeconds))
      .Append(Tweens::Scale(rootIcon, 1.0f, kIconSwellSeconds))
      .OnComplete([this, rewardType] { SetIcon(rewardType, false); });
}

void ComboMilestoneInfoUI::Refresh(int currentCombo, int targetCombo, bool animate, std::function<void()> onCompleted) {
  txtCombo->SetText(fmt::format("{}/{}", currentCombo, targetCombo));
  ShowRange(dots, 0, targetCombo);
  ShowRange(fillDots, 0, currentCombo);
  // Stores the new count while comparing with the old: 3 to 4 punches the icon, 4 to 0 does not.
  // It has to be stored before the tween is completed, for the check after that.
  if (currentCombo > std::exchange(lastCombo, currentCombo)) Punch(rootIcon, punchScale, 1);

  // Ending a milestone's tween starts the next milestone, whose refresh is newer than this one.
  std::exchange(tweenSliderBar, {}).Complete();
  // If this call holds 5 and the nested refresh stored 0, going on would put the bar back to the
  // older progress.
  if (lastCombo != currentCombo) return;

  const auto share = [targetCombo](int steps) {
    return static_cast<float>(steps) / static_cast<float>(std::max(targetCombo, 1));
  };
  if (animate) {
    // Count 3 of 5 fills from 0.4 to 0.6, while count 0 starts at the full target, so the bar
    // empties from 1 to 0.
    const float from = share(currentCombo < 1 ? targetCombo : currentCombo - 1);
    tweenSliderBar = Tweens::Value(this, from, share(currentCombo), kProgressSeconds, [this](float value) {
                       sliderBar->SetValue(value);
                     }).OnComplete(std::move(onCompleted));
    return;
  }
  sliderBar->SetValue(share(currentCombo));
  if (onCompleted) onCompleted();
}

void ComboMilestoneInfoUI::ShowTimer(int currentCombo, float duration) {
  // Ending the old timer hides its root, so it comes before the root is shown for the new one.
  KillTimer();
  if (currentCombo < 1 || G::ComboManager->shouldFreezeComboTimer()) return;
  rootTimer->SetActive(true);
  Drain(sliderTimer, duration, rootTimer);
}

void ComboMilestoneInfoUI::HideTimer() {
  KillTimer();
  Show(false);
}
