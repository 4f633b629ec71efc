// Opens the pause menu, and closes it when tapped again.
#pragma once

#include "presentation/hud/ui_element.h"

class CustomButton;

class PauseMenuButton : public UIElement {
 public:
  void OnClick() override;
  void OpenPauseMenu();
  bool IsPauseMenuOpened() const { return static_cast<bool>(pauseMenuClone); }

  OptionalRef<SceneObject> pauseMenuClone;
  std::string pauseMenuPrefab;  // The name of its template.
  Ref<CustomButton> button;
  FIELDS(pauseMenuClone, pauseMenuPrefab, button)

 private:
  void OnStart() override;
};
