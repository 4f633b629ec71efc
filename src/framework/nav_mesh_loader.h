// Makes a room's floor walkable for as long as it is enabled.
#pragma once

#include "engine/scene/component.h"

class NavMeshSurface;

class NavMeshLoader : public Component {
  void OnEnabled() override;
  void OnDisabled() override;

  Ref<NavMeshSurface> navMesh;
  FIELDS(navMesh)
};
