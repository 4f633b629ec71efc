// Congratulates the player on a finished spa, and sends them back to the lobby.
#pragma once

#include "ui/hub/ui_popup.h"

class CustomButton;

class LocationCompleteUI : public UIPopup {
 public:
  struct Data {
    int32_t Level = 0;
  };

  Task<> SetUp(Data data);
  void OnClose();

 private:
  void OnCreated() override;

  OptionalRef<SceneObject> rewards;
  Ref<CustomButton> claimButton;
  OptionalRef<SceneObject> level;
  FIELDS(rewards, claimButton, level)
};
