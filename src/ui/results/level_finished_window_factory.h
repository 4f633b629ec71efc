// Makes the result window.
#pragma once

#include "engine/scene/component.h"

class LevelFinishedWindowFactory : public Component {
 public:
  void HideLiveWindow() { NOT_BUILT(); }
};
