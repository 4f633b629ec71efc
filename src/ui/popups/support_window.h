// The contact form, reached from the settings. It hands the message to the device's mail program.
#pragma once

#include "ui/hub/ui_popup.h"

class CustomButton;
class Text;
class TextInput;

class SupportWindow : public UIPopup {
 public:
  void Setup();
  // The address is optional, so an empty one passes. A display name may come first.
  static bool IsEmailsValid(std::string_view emailAddress);

 private:
  void OnCreated() override;
  // The copy key of the reason why the form cannot be sent, or null.
  const char* Objection() const;
  Task<> OnSend();
  Task<> OnClose();
  Task<> CloseAfterSending();
  // The form's objection stays only while it holds: once the player types or leaves, it goes.
  void WithdrawObjection();

  Ref<Text> txtTitle, txtInputMessageHeader, txtInputEmailHeader;
  Ref<CustomButton> send, close;
  Ref<TextInput> emailInput, messageInput;
  FIELDS(txtTitle, txtInputMessageHeader, txtInputEmailHeader, send, close, emailInput, messageInput)

  std::string shownObjection;  // The text of the objection on the screen, if any.
};
