// The icon of a booster on its way to the play button, with how long it lasts.
#pragma once

#include "engine/scene/component.h"

class Image;
class Text;
struct PlayerCurrency;

class BoosterRewardFlyingView : public Component {
 public:
  void SetUp(const PlayerCurrency& currency);

 private:
  Ref<Text> _amount;
  Ref<Image> _boosterImage;
  FIELDS(_amount, _boosterImage)
};
