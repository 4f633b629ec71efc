/*
 * Registers the touch blocker as a component; its behaviour is in its header.
 */
#include "ui/hub/touch_blocker_window.h"

#include "engine/core/class_registry.h"

REGISTER_CLASS(TouchBlockerWindow, Component);
