// The "+N" that pops up on an event badge when it gains points.
#pragma once

#include "engine/scene/component.h"

class AnimationPlayer;
class CurrencyVisualSetter;
class Image;
class Sprite;
class Text;

class AddAmountBadge : public Component {
 public:
  static constexpr auto ADD_ANIMATION = "AddAmountBadgeHUD-AddAmount";
  static constexpr auto DEFAULT_STATE = "AddAmountBadgeHUD-DefaultState";

  Task<> Show(int amount);
  void SetIcon(const Ref<Sprite>& sprite);
  // Shows the current map's coin.
  void SetIconCurrencyVisualSetter();

 private:
  Ref<Image> imgIcon;
  Ref<Text> txtAmount;
  Ref<AnimationPlayer> animation;
  OptionalRef<CurrencyVisualSetter> currencyVisualSetter;
  FIELDS(imgIcon, txtAmount, animation, currencyVisualSetter)
};
