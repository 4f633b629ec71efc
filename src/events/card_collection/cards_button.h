// The lobby's button to the card collections: open from level 10, with a dot while new cards wait to be seen.
#pragma once

#include <string>

#include "engine/scene/component.h"

class CustomButton;

class CardsButton : public Component {
 public:
  static constexpr int UnlockLevel = 10;

  void SetUnlocked();
  void SetNotification();

 private:
  void OnStart() override;

  Ref<SceneObject> unlockText, notification;
  Ref<CustomButton> openButton;
  FIELDS(unlockText, notification, openButton)

  std::string lockWritten;  // the lock's text as the button last wrote it
};
