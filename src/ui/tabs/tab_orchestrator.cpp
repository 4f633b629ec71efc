/*
 * Turns a controller's signal into a switch of all the linked tabs, whose elements change side by
 * side under one shared token.
 */
#include "ui/tabs/tab_orchestrator.h"

#include "engine/core/class_registry.h"

REGISTER_CLASS(TabOrchestrator, Component);

void TabOrchestrator::OnCreated() {
  for (int index = 0; index < std::ssize(links); ++index)
    links[index].Controller->Activated.Add(this, [this, index] { Detach(SetActive(index)); });
}

Task<> TabOrchestrator::SetActive(int index) {
  // A fresh source is in place before the old one is cancelled, so Select takes a live token.
  std::exchange(cancellationTokenSource, {}).Cancel();
  return Select(index);
}

Task<> TabOrchestrator::Select(std::optional<int> index) {
  const CancellationToken token = cancellationTokenSource.Token();
  std::vector<AnyTask> switching;
  // With three tabs and index 1 the elements get false, true, false; an empty index equals no tab.
  for (int tab = 0; tab < std::ssize(links); ++tab) {
    for (const auto& element : links[tab].Elements) switching.emplace_back(element->SetActive(tab == index, token));
  }
  return WhenAll(std::move(switching));
}
