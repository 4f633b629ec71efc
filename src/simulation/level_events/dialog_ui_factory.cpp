#include "simulation/level_events/dialog_ui_factory.h"

#include "engine/core/class_registry.h"

REGISTER_CLASS(DialogUIFactory, Component);
