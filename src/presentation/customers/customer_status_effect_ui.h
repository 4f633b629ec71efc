// An icon beside a customer, for a status effect or a trait's warning.
#pragma once

#include "engine/scene/component.h"

class Image;
class Sprite;

class CustomerStatusEffectUI : public Component {
 public:
  void UpdateStatusEffectIcon(Ref<Sprite> sprite);

 private:
  Ref<Image> statusEffectIcon;
  FIELDS(statusEffectIcon)
};
