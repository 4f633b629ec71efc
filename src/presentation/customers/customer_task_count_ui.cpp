/*
 * Turns a count of tasks into how many stacked layers are visible.
 */
#include "presentation/customers/customer_task_count_ui.h"

#include "engine/core/class_registry.h"
#include "engine/scene/scene_object.h"

REGISTER_CLASS(CustomerTaskCountUI, Component);

void CustomerTaskCountUI::RefreshState(int taskCount) {
  // With 3 tasks layers 0 and 1 show; with 1 or 0 none do.
  for (int layer = 0; layer < std::ssize(layers); ++layer) layers[layer]->SetActive(layer + 1 < taskCount);
}
