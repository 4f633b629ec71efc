/*
 * Registers the camera component by name; its behaviour is in the header.
 */
#include "app/scenes/dynamic_camera_physics.h"

#include "engine/core/class_registry.h"
#include "engine/scene/component.h"

REGISTER_CLASS(DynamicCameraPhysics, Component);
