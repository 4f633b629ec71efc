/*
 * Each factory makes a row object, adds its component, stores the callbacks and then hangs the
 * texts and buttons on it. A press runs the action first and then asks updateTextCallback for the
 * text, so the row shows the state after the action. Nothing polls: a value changed elsewhere
 * shows only after the row's next press. The typed field works the other way round and hands each
 * change to OnValueChanged, which its maker sets after Create returns.
 */
#include "debug/scenes/developer_menu_rows.h"

#include "debug/widgets/debug_widgets.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/text_input.h"

REGISTER_CLASS(ButtonWithText, Component);
REGISTER_CLASS(UpDownButtonWithText, Component);
REGISTER_CLASS(GenericHintLabel, Component);
REGISTER_CLASS(DebugInputField, Component);

namespace {

constexpr Vec2 kRowSize{230, 34};
constexpr Vec2 kSmallButtonSize{60, 30};
const Color kRowColor{1, 1, 1, 0.85f};

// The row hangs from the top middle of its parent, so callers move it down with a negative y. At
// 34 high, rows set 40 apart leave a gap of 6.
Ref<SceneObject> MakeRow(const Ref<SceneObject>& parent, const std::string& name) {
  const Ref<SceneObject> row = DebugWidgets::MakeRect(name, parent, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, kRowSize, Vec2(0));
  row->AddComponent<Image>()->color = kRowColor;
  return row;
}

// The text starts empty; min and max are its insets from the lower left and upper right, so max is
// given in negative numbers.
Ref<Text> LiveText(const Ref<SceneObject>& row, Vec2 min, Vec2 max) {
  const Ref<Text> text =
      DebugWidgets::MakeText(row, "", DebugWidgets::kFontSize, Alignment::Left, DebugWidgets::kBlack);
  text->Owner()->SetOffsets(min, max);
  return text;
}

Ref<SceneObject> SmallButton(const Ref<SceneObject>& row, const std::string& label, Vec2 anchor,
                             std::function<void()> action) {
  const Ref<SceneObject> button = DebugWidgets::MakeButton("Button_" + label, label, row, kSmallButtonSize,
                                                           DebugWidgets::kWhite, std::move(action));
  button->SetAnchors(anchor, anchor);
  // The anchor serves as the pivot too: {1, 0.5} lays the button's right edge on the row's right
  // edge at mid height, and {0, 0.5} does the same on the left.
  button->SetPivot(anchor);
  button->SetAnchoredPosition(Vec2(0));
  return button;
}

}  // namespace

Ref<ButtonWithText> ButtonWithText::Create(const Ref<SceneObject>& parent, const std::string& buttonLabel,
                                           std::function<std::string()> updateTextCallback,
                                           std::function<void()> onClick) {
  const Ref<SceneObject> row = MakeRow(parent, "ButtonWithText_" + buttonLabel);
  const Ref<ButtonWithText> made = row->AddComponent<ButtonWithText>();
  made->onClick = std::move(onClick);
  // Has to be stored before the first SetText below, which calls it. Unlike onClick it is called
  // without a test, and an empty std::function would throw, so every caller must give one.
  made->updateTextCallback = std::move(updateTextCallback);
  // The right inset is 60 + 6 = 66, which keeps the text clear of the button.
  made->text = LiveText(row, {6, 0}, {-kSmallButtonSize.x - 6, 0});
  made->text->SetText(made->updateTextCallback());
  SmallButton(row, buttonLabel, {1, 0.5f}, [made] { made->OnClick(); });
  return made;
}

void ButtonWithText::OnClick() {
  if (onClick) onClick();
  text->SetText(updateTextCallback());
}

Ref<UpDownButtonWithText> UpDownButtonWithText::Create(const Ref<SceneObject>& parent,
                                                       std::function<std::string()> updateTextCallback,
                                                       std::function<void()> downAction,
                                                       std::function<void()> upAction) {
  const Ref<SceneObject> row = MakeRow(parent, "UpDownButtonWithText");
  const Ref<UpDownButtonWithText> made = row->AddComponent<UpDownButtonWithText>();
  made->downAction = std::move(downAction);
  made->upAction = std::move(upAction);
  made->updateTextCallback = std::move(updateTextCallback);
  // Insets of 66 on both sides leave room for the two buttons.
  made->text = LiveText(row, {kSmallButtonSize.x + 6, 0}, {-kSmallButtonSize.x - 6, 0});
  made->text->SetAlignment(Alignment::Center);
  made->text->SetText(made->updateTextCallback());
  SmallButton(row, "-", {0, 0.5f}, [made] { made->OnDownButton(); });
  SmallButton(row, "+", {1, 0.5f}, [made] { made->OnUpButton(); });
  return made;
}

void UpDownButtonWithText::OnDownButton() {
  if (downAction) downAction();
  // The action may have destroyed this row, so the text is touched only while the component is
  // alive.
  if (IsAlive()) text->SetText(updateTextCallback());
}

// At a player speed of 3, upAction makes it 4 and only then is the text asked for; the other order
// would show the old 3.
void UpDownButtonWithText::OnUpButton() {
  if (upAction) upAction();
  if (IsAlive()) text->SetText(updateTextCallback());
}

Ref<GenericHintLabel> GenericHintLabel::Create(const Ref<SceneObject>& parent, const std::string& text) {
  const Ref<SceneObject> row = MakeRow(parent, "GenericHintLabel");
  // Twice the usual height, 68, so a row below it needs more than the usual step.
  row->SetSizeDelta({kRowSize.x, kRowSize.y * 2});
  const Ref<GenericHintLabel> made = row->AddComponent<GenericHintLabel>();
  made->label = LiveText(row, {6, 0}, {-6, 0});
  made->label->SetText(text);
  return made;
}

Ref<DebugInputField> DebugInputField::Create(const Ref<SceneObject>& parent) {
  const Ref<SceneObject> row = MakeRow(parent, "DebugInputField");
  row->SetActive(false);  // Enabled once its field is given.
  const Ref<DebugInputField> made = row->AddComponent<DebugInputField>();
  const Ref<SceneObject> area = DebugWidgets::MakeRect("Field", row, Vec2(0), Vec2(1), Vec2(0.5f), Vec2(0), Vec2(0));
  // Stretched over the row and drawn in by 6 at the sides and 4 above and below, the area is 218
  // by 26.
  area->SetOffsets({6, 4}, {-6, -4});
  const Ref<Text> placeholder = DebugWidgets::MakeText(area, "Difficulty rating...", DebugWidgets::kFontSize,
                                                       Alignment::Left, {0.5f, 0.5f, 0.5f, 1});
  const Ref<Text> value =
      DebugWidgets::MakeText(area, "", DebugWidgets::kFontSize, Alignment::Left, DebugWidgets::kBlack);
  made->input = area->AddComponent<TextInput>();
  // The listener still receives text, and has to parse it and cope with an empty one.
  made->input->contentType = InputContent::Integer;
  made->input->SetLabels(value, placeholder);
  // The whole row is a button, so a press on its rim also starts the typing.
  row->AddComponent<Button>()->onClick.Add(row.Get(), [made] { made->input->Activate(); });
  // Switched on last because OnEnabled returns early without an input; enabled any sooner, the
  // field would have no listener.
  row->SetActive(true);
  return made;
}

// Listeners from an earlier time are dropped, so each change reaches the current receiver once.
void DebugInputField::OnEnabled() {
  if (!input) return;
  input->onValueChanged.Clear();
  input->onValueChanged.Add(Owner().Get(), [this](const std::string& text) {
    // Tested at each change and not when subscribing, since the receiver is set only after the row
    // was first enabled.
    if (OnValueChanged) OnValueChanged(text);
  });
}
