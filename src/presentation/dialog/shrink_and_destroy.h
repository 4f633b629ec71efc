// Shrinks its object smoothly to nothing, and then destroys it.
#pragma once

#include "engine/scene/component.h"

class ShrinkAndDestroy : public Component {
 public:
  float duration = 0.5f;
  FIELDS(duration)

 private:
  void OnStart() override;
  void OnUpdate() override;

  Vec3 originalScale_{1};
  double startTime_ = 0;
};
