// One tier of the wheel's guaranteed-reward track: the rewards it holds, and the icon that flies to the box when the
// spins reach it.
#pragma once

#include "engine/motion/ease.h"
#include "engine/scene/component.h"

class AnimationPlayer;
class TooltipPopup;
struct CurrencyDisplayData;

class GuaranteedRewardView : public Component {
 public:
  Task<> SetGuaranteedReward(std::vector<CurrencyDisplayData> rewards);
  Task<> PlayAnimation(std::string animClip);
  float GetClipLenght(const std::string& animClip) const;
  Task<> MoveIcon(float delay, float duration, Ref<SceneObject> target, Ease ease);
  void ResetTransform();
  void SetDisabledPopup(bool disabled);

 private:
  Ref<SceneObject> rewardArea;
  OptionalRef<AnimationPlayer> anim;
  OptionalRef<TooltipPopup> tooltipPopup;
  Ref<SceneObject> moveObject;
  FIELDS(rewardArea, anim, tooltipPopup, moveObject)
};
