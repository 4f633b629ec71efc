#include "ui/alerts/alert_service.h"

#include "app/signals/f.h"
#include "ui/hub/common_async_tasks.h"

Task<> AlertService::ShowGameAlert(std::string title, AlertType type, float duration) {
  const StringHash key(title);
  if (std::ranges::count(inProgress, key) > 0) co_return;

  F::ShowAlert(type, title, duration);
  inProgress.push_back(key);
  co_await CommonAsyncTasks::Delay(duration);
  std::erase(inProgress, key);
}
