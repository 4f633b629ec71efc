// The framework's popups with a button, which runs the payload's first value, if that is a callback, and closes them.
#pragma once

#include "ui/hub/ui_manager.h"

class Button;

class ButtonPopup : public ZoqUI {
 public:
  void Init() override { DefaultAnimState(); }
  Task<> Enter(StateChangePayload payload) override;
  Task<> Exit() override;

 protected:
  // False for a second tap on a popup that is already closing.
  bool Close(PopupState ownState) const;

  std::function<void()> callback;
};

class GeneralPopup : public ButtonPopup {
 public:
  void Init() override;

 private:
  void OnOK() { Close(PopupState::General); }

  Ref<Button> okButton;
  FIELDS(okButton)
};

class NoInternetPopup : public ButtonPopup {
 public:
  void Init() override;
  Task<> Enter(StateChangePayload payload) override;

 private:
  void OnRetry();
  void OnGiveUp() { Close(PopupState::NoInternet); }

  Ref<Button> retryButton;
  Ref<Button> closeButton;
  FIELDS(retryButton, closeButton)
};
