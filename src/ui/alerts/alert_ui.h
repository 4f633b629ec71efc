// The layer of floating alerts. Any number may show at once, near the top of the screen but never over the title of
// the window in front.
#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "ui/alerts/alert_type.h"

class AlertUi : public Component {
 public:
  // Ends when the alert has gone.
  Task<> CreateAlert(std::string text, AlertType type, float showTime);
  // Takes the alerts of that text away before their time.
  void RemoveAlert(const std::string& text);

 protected:
  // Places the alerts again when the screen changes its size under them.
  void OnUpdate() override;

 private:
  void KeepClearOfFrontWindowTitle();

  Ref<SceneObject> normalAlertObject;
  Ref<SceneObject> errorAlertObject;
  FIELDS(normalAlertObject, errorAlertObject)
  std::optional<Vec2> restingPosition;
  Vec2 placedOnScreenOf{0};  // The size of the layer's parent when the alerts were placed.
};
