#include "presentation/customers/customer_status_spawn_warning_ui.h"

#include "engine/core/not_built.h"

void CustomerStatusSpawnWarningUI::Setup() { NOT_BUILT(); }

void CustomerStatusSpawnWarningUI::Show(const CustomerStatusSpawnWarningWrapper& wrapper) { NOT_BUILT(); }

void CustomerStatusSpawnWarningUI::Hide() { NOT_BUILT(); }

void CustomerStatusSpawnWarningUI::ShowBounce() { NOT_BUILT(); }
