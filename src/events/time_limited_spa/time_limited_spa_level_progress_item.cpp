/*
 * Draws one level of a strip by switching on one of three roots, and plays a trigger or a bounce
 * when the strip asks.
 */
#include "events/time_limited_spa/time_limited_spa_level_progress_item.h"

#include "engine/core/class_registry.h"
#include "engine/motion/animator.h"
#include "engine/motion/tweens.h"
#include "engine/ui/text.h"

REGISTER_CLASS(TimeLimitedSpaLevelProgressItem, Component);

namespace {

// Negative, so the punch shrinks the item before it springs back.
constexpr float kBounce = -0.3f;
constexpr float kBounceSeconds = 0.25f;

}  // namespace

void TimeLimitedSpaLevelProgressItem::Setup(int level, int currLevel) {
  txtLevel->SetText(std::to_string(level + 1));
  // With currLevel 6, level 4 is completed and labelled "5", level 6 is current and labelled "7",
  // and level 8 is inactive.
  SetState(level < currLevel ? State::Completed : level == currLevel ? State::Current : State::Inactive);
}

void TimeLimitedSpaLevelProgressItem::SetState(State state) {
  rootCompleted->SetActive(state == State::Completed);
  rootCurrent->SetActive(state == State::Current);
  rootInactive->SetActive(state == State::Inactive);
}

void TimeLimitedSpaLevelProgressItem::SetAnimationTrigger(const std::string& trigger) {
  if (anim) anim->SetTrigger(trigger);
}

void TimeLimitedSpaLevelProgressItem::ShowBounce() { Tweens::PunchScale(Owner(), Vec3(kBounce), kBounceSeconds, 1, 1); }
