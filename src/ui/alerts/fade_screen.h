// Fades the whole screen to a colour and back.
#pragma once

#include "engine/scene/component.h"

class FadeScreen : public Component {
 public:
  Task<> Show(bool fadeIn) {
    NOT_BUILT();
    return {};
  }
  Task<> FadeOut() {
    NOT_BUILT();
    return {};
  }
};
