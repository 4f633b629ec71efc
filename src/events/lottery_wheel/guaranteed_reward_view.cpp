/*
 * Shows the rewards of one tier, plays its named clips and flies its icon to a target. MoveIcon
 * leaves the icon where it landed, so ResetTransform has to put it back before another flight.
 */
#include "events/lottery_wheel/guaranteed_reward_view.h"

#include "commerce/currency/currency_display_view.h"
#include "engine/core/class_registry.h"
#include "engine/motion/animation_clip.h"
#include "engine/motion/animation_player.h"
#include "engine/motion/animator.h"
#include "engine/motion/tweens.h"
#include "events/lottery_wheel/tooltip_popup.h"

REGISTER_CLASS(GuaranteedRewardView, Component);

Task<> GuaranteedRewardView::SetGuaranteedReward(std::vector<CurrencyDisplayData> rewards) {
  // Walks over a copy of the child list, as destroying children may change the original during the
  // loop.
  for (const auto& child : std::vector(rewardArea->Children())) Destroy(child);
  for (const CurrencyDisplayData& reward : rewards) LoadDisplay(rewardArea, reward);
  co_return;
}

Task<> GuaranteedRewardView::PlayAnimation(std::string animClip) {
  if (anim && anim->GetClip(animClip)) co_await anim->PlayToEnd(animClip);
}

float GuaranteedRewardView::GetClipLenght(const std::string& animClip) const {
  const auto clip = anim ? anim->GetClip(animClip) : nullptr;
  // A missing player or clip gives 0, so a caller timing itself by this length waits for nothing.
  return clip ? clip->length : 0;
}

Task<> GuaranteedRewardView::MoveIcon(float delay, float duration, Ref<SceneObject> target, Ease ease) {
  co_await Delay(delay);
  // Checked after the delay, since either object may have gone during it.
  if (!target || !moveObject) co_return;
  // The tween works in local space, so the target's world position is converted into the parent's.
  const Vec3 to = moveObject->Parent()->InverseTransformPoint(target->Position());
  co_await Tweens::LocalMove(moveObject, to, duration).SetEase(ease);
}

void GuaranteedRewardView::ResetTransform() { moveObject->SetLocalPosition(Vec3(0)); }

void GuaranteedRewardView::SetDisabledPopup(bool disabled) {
  if (tooltipPopup) tooltipPopup->SetDisabled(disabled);
}
