/*
 * Moves a bar and a "current/goal" text towards the level's objective. SetUp stores the condition
 * and goal and shows the present tally at once; UpdateAmount then starts a one-second tween from
 * the value on display. Each tween step goes through ShowValue, which sets the number, the fill
 * and the text together. UpdateAmount does nothing until SetUp has run.
 */
#include "presentation/hud/level_objective_progress_ui.h"

#include "app/g.h"
#include "engine/core/class_registry.h"
#include "engine/core/text.h"
#include "engine/motion/animator.h"
#include "engine/motion/ease.h"
#include "engine/motion/tweens.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/copy/copy_manager.h"
#include "framework/util/number_texts.h"
#include "presentation/level_lookups.h"
#include "simulation/level/level_progress.h"
#include "simulation/level/win_service.h"

REGISTER_CLASS(LevelObjectiveProgressUI, Component);

namespace {

constexpr float kProgressSeconds = 1;

int TallyFor(WinType winType) {
  const LevelProgress& tallies = *G::levelProgress;
  switch (winType) {
    case WinType::Tips: return tallies.TipsEarned();
    case WinType::Money:
    // Both money goals count the same earnings; they differ in where MaxValue finds the target.
    case WinType::DynamicMoney: return tallies.TotalEarnings();
    case WinType::Happiness: return tallies.HappinessEarned();
    case WinType::Customers: return tallies.ServedCustomers();
    case WinType::Likes: return tallies.Likes;
    default: return 0;
  }
}

}  // namespace

void LevelObjectiveProgressUI::SetUp(const WinCondition& condition, int goal, int sagaMapId) {
  // A tween still running from an earlier setup would write its old values over the new ones.
  progress.Kill();
  winCondition = condition;
  // The condition and goal must be stored before ShowValue, which reads both through MaxValue.
  starGoals.fill(goal);
  ShowSprite(iconImage, SpriteForKey(WinService::GetIconKey(condition.winType, sagaMapId)));
  ShowValue(static_cast<float>(TallyFor(condition.winType)));
  ready = true;
}

void LevelObjectiveProgressUI::UpdateAmount(int amount) {
  if (ready) AnimateProgress(CurrentValue, amount, kProgressSeconds);
}

void LevelObjectiveProgressUI::AnimateProgress(int from, int to, float duration) {
  // Ending the old tween leaves CurrentValue where it stood, so the new one carries on from there
  // without a jump.
  progress.Kill();
  animator->SetTrigger("BarAction");
  progress = Tweens::Value(this, static_cast<float>(from), static_cast<float>(to), duration, [this](float value) {
               ShowValue(value);
             }).SetEase(Ease::Linear);
}

void LevelObjectiveProgressUI::ShowValue(float value) {
  // The number drops its fraction but the fill keeps it: at 50.5 of 200 the text says 50 while the
  // bar stands at 0.2525.
  CurrentValue = static_cast<int>(value);
  progressBarImage->fillAmount = InverseLerp(0, static_cast<float>(MaxValue()), value);
  UpdateVisualBar();
}

void LevelObjectiveProgressUI::UpdateVisualBar() {
  // Grouped as the goal is on the windows over the level: "1,117/1,940".
  const std::string text = CopyUtil::Format(CopyText("Progress Tracker"), "currentValue", PrettyString(CurrentValue));
  // The second pass fills the goal into the text that the first pass returned.
  levelProgressLocalize->SetText(CopyUtil::Format(text, "maxValue", PrettyString(MaxValue())));
}

int64_t LevelObjectiveProgressUI::MaxValue() const {
  // The dynamic target is read afresh on each call, so the bar follows it if it changes during the
  // level.
  return winCondition.winType == WinType::DynamicMoney ? G::levelProgress->MaxTarget() : starGoals[0];
}

float LevelObjectiveProgressUI::GetInitialProgress(int value) const {
  // A goal of zero gives 0 instead of a division by zero; 50 of 200 gives 0.25.
  return MaxValue() == 0 ? 0 : static_cast<float>(value) / static_cast<float>(MaxValue());
}

Ref<SceneObject> LevelObjectiveProgressUI::IconImageTransform() const { return iconImage->Owner(); }
