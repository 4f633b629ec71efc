/*
 * Switches the referenced navigation surface on and off together with this component, so disabling
 * the room's loader disables its surface.
 */
#include "framework/nav_mesh_loader.h"

#include "engine/core/class_registry.h"
#include "engine/navigation/nav_mesh_surface.h"
#include "framework/util/ui_extensions.h"

REGISTER_CLASS(NavMeshLoader, Component);

void NavMeshLoader::OnEnabled() { TrySetEnabled(navMesh, true); }

void NavMeshLoader::OnDisabled() { TrySetEnabled(navMesh, false); }
