// The lobby's calendar button: it opens the short calendar, and glows while a day's reward waits.
#pragma once

#include "engine/scene/component.h"

class CustomButton;

class DailyLobbyButton : public Component {
 public:
  void Init();
  void ToggleClaimable();

  Ref<CustomButton> button;
  Ref<SceneObject> rootGlow;
  Ref<SceneObject> rootRay;
  Ref<SceneObject> rootNotif;
  FIELDS(button, rootGlow, rootRay, rootNotif)

 protected:
  // The button looks after itself: it binds itself once and checks for a waiting reward once a second.
  void OnStart() override;
  void OnUpdate() override;

 private:
  void Refresh();

  float sinceCheck = 0;
};
