#include "ui/energy/energy_display_ui.h"

#include "engine/core/class_registry.h"
#include "ui/widgets/custom_button.h"

REGISTER_CLASS(EnergyDisplayUI, Component);
