#include "ui/hub/ui_root.h"

#include "engine/core/class_registry.h"

REGISTER_CLASS(UIRoot, Component);
