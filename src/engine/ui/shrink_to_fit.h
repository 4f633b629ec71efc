// Scales its object down while it is larger than its parent, so that a tall window still fits a low screen.
#pragma once

#include "engine/scene/component.h"

class ShrinkToFit : public Component {
 protected:
  void OnLateUpdate() override;
};
