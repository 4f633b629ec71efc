// Sends the player to the store when this version is too old.
#pragma once

#include "ui/hub/ui_popup.h"

class CustomButton;

class ForceUpdatePopup : public UIPopup {
 public:
  void Setup(std::function<void()> action) { customAction = std::move(action); }

 private:
  void OnCreated() override;
  void OnOpenUrl();

  Ref<CustomButton> openUrlButton;
  FIELDS(openUrlButton)

  std::function<void()> customAction;
};
