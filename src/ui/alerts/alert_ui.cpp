#include "ui/alerts/alert_ui.h"

#include "engine/core/class_registry.h"
#include "engine/scene/scene.h"
#include "ui/alerts/alert_view.h"

REGISTER_CLASS(AlertUi, Component);

Task<> AlertUi::CreateAlert(std::string text, AlertType type, float showTime) {
  const auto alert = Clone(type == AlertType::Error ? errorAlertObject : normalAlertObject, Owner());
  alert->GetComponent<AlertView>()->SetTitle(std::move(text));
  co_await Delay(showTime);
  if (alert) Destroy(alert);
}

void AlertUi::RemoveAlert(const std::string& text) {
  for (const auto& alert : Owner()->GetComponentsInChildren<AlertView>()) {
    if (alert->Title() == text) Destroy(alert->Owner());
  }
}
