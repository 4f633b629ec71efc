#include "ui/hub/ui_manager.h"

#include "engine/core/class_registry.h"

REGISTER_CLASS(UIManager, Component);
