// What is shown above a customer.
#pragma once

#include "engine/scene/component.h"

class CustomerUI : public Component {
 public:
  OptionalRef<SceneObject> requestTransform;
};
