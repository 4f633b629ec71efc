// Links each tab's controller to its elements, and switches between the tabs.
#pragma once

#include "ui/tabs/tab_controller.h"
#include "ui/tabs/tab_element.h"

struct TabLink {
  std::vector<Ref<TabElement>> Elements;
  Ref<TabController> Controller;
  FIELDS(Elements, Controller)
};

class TabOrchestrator : public Component {
 public:
  // Cancels the switch before it, and ends when every element has switched. An unknown index selects nothing.
  Task<> SetActive(int index);
  // Counts as a part of the present switch, and does not cancel it.
  Task<> SetInactiveAll() { return Select(std::nullopt); }

 private:
  void OnCreated() override;
  Task<> Select(std::optional<int> index);

  std::vector<TabLink> links;
  FIELDS(links)

  CancellationSource cancellationTokenSource;
};
