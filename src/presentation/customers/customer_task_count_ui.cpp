#include "presentation/customers/customer_task_count_ui.h"

#include "engine/core/not_built.h"

void CustomerTaskCountUI::RefreshState(int taskCount) { NOT_BUILT(); }
