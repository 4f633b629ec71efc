/*
 * Keeps the same alert text from showing twice at once, by holding its hash in inProgress from the
 * moment it is raised until its duration ends or it is withdrawn.
 */
#include "ui/alerts/alert_service.h"

#include "app/g.h"
#include "app/signals/f.h"
#include "ui/alerts/alert_ui.h"
#include "ui/hub/common_async_tasks.h"
#include "ui/hub/ui_root.h"

Task<> AlertService::ShowGameAlert(std::string title, AlertType type, float duration) {
  const StringHash key(title);
  if (std::ranges::count(inProgress, key) > 0) co_return;

  F::ShowAlert(type, title, duration);
  inProgress.push_back(key);
  co_await CommonAsyncTasks::Delay(duration);
  // A withdrawn alert may have been shown again meanwhile, and that one keeps its entry.
  if (const auto entry = std::ranges::find(inProgress, key); entry != inProgress.end()) inProgress.erase(entry);
}

void AlertService::WithdrawGameAlert(const std::string& title) {
  const StringHash key(title);
  // The text may have no entry, its time being up, and erasing end() is undefined.
  if (const auto entry = std::ranges::find(inProgress, key); entry != inProgress.end()) inProgress.erase(entry);
  if (const auto alerts = G::uiRoot->AlertUi.GetWindow()) alerts->RemoveAlert(title);
}
