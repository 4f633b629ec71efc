// A footprint on the floor that walkers go around.
#pragma once

#include "engine/scene/component.h"

class NavMeshObstacle : public Component {
 public:
  Vec3 center{0};
  Vec2 extent{1};  // The whole width and depth.
  FIELDS(center, extent)

  static std::vector<Ref<NavMeshObstacle>> All();
  std::array<Vec3, 4> Corners() const;

 protected:
  void OnEnabled() override;
  void OnDisabled() override;
};
