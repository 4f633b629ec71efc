/*
 * Registers the camera component whose mask and enabled state steer collider hits.
 */
#include "engine/input/physics_raycaster.h"

#include "engine/core/class_registry.h"

REGISTER_CLASS(PhysicsRaycaster, Component);
