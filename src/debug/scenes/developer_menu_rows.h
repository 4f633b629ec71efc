// The rows that the in-scene developer menus are made of, built in code on the debug canvas: a button beside a live
// text, a pair of down and up buttons beside one, a hint, and a typed field that passes on every change.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"

class Text;
class TextInput;

class ButtonWithText : public Component {
 public:
  static Ref<ButtonWithText> Create(const Ref<SceneObject>& parent, const std::string& buttonLabel,
                                    std::function<std::string()> updateTextCallback, std::function<void()> onClick);
  void OnClick();
  Ref<Text> text;

 private:
  std::function<void()> onClick;
  std::function<std::string()> updateTextCallback;
};

class UpDownButtonWithText : public Component {
 public:
  static Ref<UpDownButtonWithText> Create(const Ref<SceneObject>& parent,
                                          std::function<std::string()> updateTextCallback,
                                          std::function<void()> downAction, std::function<void()> upAction);
  void OnDownButton();
  void OnUpButton();
  Ref<Text> text;

 private:
  std::function<void()> downAction, upAction;
  std::function<std::string()> updateTextCallback;
};

class GenericHintLabel : public Component {
 public:
  static Ref<GenericHintLabel> Create(const Ref<SceneObject>& parent, const std::string& text);
  Ref<Text> label;
};

class DebugInputField : public Component {
 public:
  static Ref<DebugInputField> Create(const Ref<SceneObject>& parent);
  std::function<void(const std::string&)> OnValueChanged;
  Ref<TextInput> input;

 protected:
  void OnEnabled() override;
};
