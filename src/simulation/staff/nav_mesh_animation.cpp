#include "simulation/staff/nav_mesh_animation.h"

#include "engine/core/not_built.h"

void NavMeshAnimation::OnStart() { NOT_BUILT(); }

void NavMeshAnimation::OnUpdate() { NOT_BUILT(); }
