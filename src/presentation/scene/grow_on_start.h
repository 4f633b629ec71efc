// Makes an object grow from nothing to its size when it appears.
#pragma once

#include "engine/scene/component.h"

class GrowOnStart : public Component {
  void OnStart() override;
  void OnUpdate() override;
  void OnDestroyed() override;

  float duration = 0.25f;
  FIELDS(duration)

  std::optional<Vec3> originalScale;
  double spawnTime = 0;
};
