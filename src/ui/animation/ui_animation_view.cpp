#include "ui/animation/ui_animation_view.h"

#include "engine/core/class_registry.h"

REGISTER_CLASS(UIAnimationView, Component);
