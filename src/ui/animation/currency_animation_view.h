// A reward's icon with "+amount", which floats up when the reward is claimed.
#pragma once

#include "engine/scene/component.h"

class AnimationPlayer;
class Image;
class Text;
struct CurrencyDisplayData;

class CurrencyAnimationView : public Component {
 public:
  static constexpr const char* CLAIM_ANIM = "ClaimAnimation";

  Task<> SetUp(const CurrencyDisplayData& data);
  Task<> PlayClaimAnim();

 private:
  Ref<AnimationPlayer> animation;
  Ref<Image> icon;
  Ref<Text> amount;
  FIELDS(animation, icon, amount)
};
