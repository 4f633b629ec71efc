/*
 * Registers UIElement as a kind of UIView.
 */
#include "presentation/hud/ui_element.h"

#include "engine/core/class_registry.h"
#include "engine/scene/scene_object.h"

REGISTER_CLASS(UIElement, UIView);
