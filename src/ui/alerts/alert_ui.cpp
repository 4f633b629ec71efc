#include "ui/alerts/alert_ui.h"

#include "engine/core/class_registry.h"

REGISTER_CLASS(AlertUi, Component);
