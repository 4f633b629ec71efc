/*
 * Builds the client's widgets from the shared DebugWidgets helpers and gives them the client's own
 * font size, colours and insets. Each function makes its objects under the given parent and
 * returns what a caller goes on to adjust: the object for blocks and buttons, the text or input
 * component for the rest. Title and Field make their texts through Label.
 */
#include "debug/remote/debug_client_widgets.h"

#include "debug/widgets/debug_widgets.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace DebugClientWidgets {

using DebugWidgets::MakeRect;
using DebugWidgets::MakeText;

Ref<SceneObject> Block(const std::string& name, const Ref<SceneObject>& parent, Vec2 size, Color colour) {
  // Both anchors and the pivot sit on the parent's top centre, so the size is absolute and the
  // block hangs down from the top edge.
  const Ref<SceneObject> block = MakeRect(name, parent, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, size, Vec2(0));
  block->AddComponent<Image>()->color = colour;
  return block;
}

Ref<Text> Label(const Ref<SceneObject>& parent, const std::string& content, Alignment alignment, Color colour,
                bool rich) {
  const Ref<Text> text = MakeText(parent, content, kFontSize, alignment, colour);
  text->SetRichText(rich);
  return text;
}

Ref<Text> Title(const Ref<SceneObject>& parent, const std::string& name, float height) {
  // The anchors span the parent's width, so a width of 0 here means no difference from it, not an
  // empty area.
  const Ref<SceneObject> area = MakeRect("Title_" + name, parent, {0, 1}, {1, 1}, {0.5f, 1}, {0, height}, Vec2(0));
  const Ref<Text> title = Label(area, name, Alignment::Center, kAccent, false);
  title->SetText("<b>" + name + "</b>");
  // Rich text stays on, so a caller that replaces the title later, as the viewer popup does, has
  // to bring its own bold tags.
  title->SetRichText(true);
  return title;
}

Ref<TextInput> Field(const Ref<SceneObject>& parent, const std::string& placeholder, InputContent kind) {
  const Ref<SceneObject> area = MakeRect("Field", parent, {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, kFieldSize, {0, 15});
  area->AddComponent<Image>()->color = kFieldColour;
  const Ref<SceneObject> inside = MakeRect("Text Area", area, Vec2(0), Vec2(1), Vec2(0.5f), Vec2(0), Vec2(0));
  // Leaves 376 by 52 of the 400 by 60 field for the text.
  inside->SetOffsets({12, 4}, {-12, -4});
  inside->SetActive(false);  // Enabled once its labels are given.
  const Ref<Text> hint = Label(inside, "<i>" + placeholder + "</i>", Alignment::Left, kWhite.WithAlpha(0.5f));
  hint->Owner()->name = "Placeholder";
  const Ref<Text> value = Label(inside, "", Alignment::Left, kWhite, false);
  value->SetWrap(false);
  const Ref<TextInput> input = inside->AddComponent<TextInput>();
  input->contentType = kind;
  input->SetLabels(value, hint);
  inside->SetActive(true);
  // The button covers the whole field, so a click on the margin around the text area starts the
  // input too.
  area->AddComponent<Button>()->onClick.Add(area.Get(), [input] { input->Activate(); });
  return input;
}

Ref<SceneObject> DeskButton(const std::string& name, const std::string& label, const Ref<SceneObject>& parent,
                            Vec2 size, Color colour, Color textColour, std::function<void()> onClick) {
  const Ref<SceneObject> button =
      DebugWidgets::MakeButton("Button_" + name, label, parent, size, colour, std::move(onClick));
  // MakeButton hands back only the button's object, so its label is looked up among the children
  // to be restyled.
  const Ref<Text> text = button->GetComponentInChildren<Text>();
  text->color = textColour;
  text->SetFontSize(kFontSize);
  text->Owner()->SetOffsets({10, 0}, {-10, 0});
  return button;
}

}  // namespace DebugClientWidgets
