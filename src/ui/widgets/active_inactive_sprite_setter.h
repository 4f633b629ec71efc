// Swaps an image between the sprite of an enabled control and that of a disabled one.
#pragma once

#include "engine/scene/component.h"

class Image;
class Sprite;

class ActiveInactiveSpriteSetter : public Component {
 public:
  void TrySetState(bool state);

 private:
  OptionalRef<Image> _buttonBackground;
  Ref<Sprite> _enableSprite;
  Ref<Sprite> _disableSprite;
  FIELDS(_buttonBackground, _enableSprite, _disableSprite)
};
