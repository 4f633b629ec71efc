#include "ui/alerts/fade_screen.h"

#include "engine/core/class_registry.h"

REGISTER_CLASS(FadeScreen, Component);
