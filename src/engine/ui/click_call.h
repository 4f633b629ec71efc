// Lets a template wire a button to a method of the window around it: call="SettingsUi.OnSupportButtonClicked" runs that
// method of the nearest SettingsUi above the button whenever the button is clicked. The class names the methods that
// content may call so: REGISTER_CALL(SettingsUi, OnSupportButtonClicked);
#pragma once

#include "engine/scene/component.h"

class ClickCall : public Component {
 public:
  using Method = void (*)(Object&);
  static bool Register(std::string name, Method method);

 private:
  void OnCreated() override;
  void Invoke();

  std::string call;
  FIELDS(call)
};

#define REGISTER_CALL(Class, Name)                                                       \
  [[maybe_unused]] static const bool kRegisteredCall##Class##Name = ClickCall::Register( \
      #Class "." #Name, [](Object& object) { static_cast<void>(static_cast<Class&>(object).Name()); })
