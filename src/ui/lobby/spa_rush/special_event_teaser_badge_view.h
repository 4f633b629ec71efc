// The badge that teases a special event before it unlocks: a button, which the badge panel binds to the teaser.
#pragma once

#include "engine/scene/component.h"

class CustomButton;

class SpecialEventTeaserBadgeView : public Component {
 public:
  Ref<CustomButton> button;
  FIELDS(button)
};
