// The overlay that covers some switches of scene.
#pragma once

#include "engine/scene/component.h"

class LocationLoaderWindow : public Component {
 public:
  Task<> ActivateAnimation(bool show) {
    NOT_BUILT();
    return {};
  }
};
