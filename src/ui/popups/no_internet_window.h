// Tells the player that the connection failed, and retries when they confirm. It works before any content is loaded.
#pragma once

#include "ui/hub/ui_popup.h"
#include "ui/popups/no_internet_reason.h"

class CustomButton;
class Image;
class Text;

class NoInternetWindow : public UIPopup {
 public:
  // Retries add up until the player confirms, and then run together.
  void Setup(NoInternetReason reason, std::function<void()> custom, float actionDelayInSecond);

 private:
  void OnCreated() override;
  Task<> OnConfirm();

  Ref<Text> titleText;
  Ref<Text> descText;
  Ref<CustomButton> closeButton;
  Ref<Image> picture;
  FIELDS(titleText, descText, closeButton, picture)

  std::vector<std::function<void()>> customAction;
  float actionDelay = 0;
  bool isInvokingAction = false;
};
