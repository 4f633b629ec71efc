// On a camera, lets the pointer hit the colliders that it shows. The main camera needs none unless it wants a mask.
#pragma once

#include "engine/scene/component.h"

class PhysicsRaycaster : public Component {
 public:
  LayerMask eventMask = kAllLayers;

  FIELDS(eventMask)
};
