/*
 * Keeps an index into a list of texts, shows the chosen text in a caption and builds the list of
 * rows afresh at each Open. Build has to come first, as it supplies the options and the overlay
 * without which Open does nothing. A tapped row goes through Close and SetValue, and
 * onValueChanged fires from there when the index really moved.
 */
#include "debug/widgets/debug_dropdown.h"

#include "debug/widgets/debug_widgets.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

REGISTER_CLASS(DebugDropdown, Component);

namespace {

const Color kListColor{0.92f, 0.92f, 0.92f, 1};
const Color kChosenColor{1, 0.92f, 0.6f, 1};

}  // namespace

void DebugDropdown::Build(std::vector<std::string> choices, int initialIndex, Ref<SceneObject> overlayParent,
                          float size) {
  options = std::move(choices);
  overlay = std::move(overlayParent);
  fontSize = size;
  // Clamped measures against options, so they have to be stored before this line.
  value = Clamped(initialIndex);
  caption = DebugWidgets::MakeText(Owner(), OptionCount() ? options[static_cast<size_t>(value)] : "", fontSize,
                                   Alignment::Left, textColour);
  caption->Owner()->SetOffsets({8, 0}, {-8, 0});
}

// With three options 7 becomes 2 and -1 becomes 0. With none the inner max keeps the upper bound
// at 0 rather than -1, so callers still check OptionCount before indexing.
int DebugDropdown::Clamped(int index) const { return std::clamp(index, 0, std::max(OptionCount() - 1, 0)); }

void DebugDropdown::SetValue(int index) {
  // The comparison uses the clamped result: with three options and the last one chosen,
  // SetValue(9) notifies nobody.
  const int before = value;
  SetValueWithoutNotify(index);
  if (value != before) onValueChanged(value);
}

void DebugDropdown::SetValueWithoutNotify(int index) {
  value = Clamped(index);
  if (caption && OptionCount()) caption->SetText(options[static_cast<size_t>(value)]);
}

// Rows of the list are laid over the panel at the caption's place and below it, the chosen one marked.
void DebugDropdown::Open() {
  if (list || !overlay || !OptionCount()) return;
  const Vec2 size = Owner()->Size();
  const float height = rowHeight * static_cast<float>(OptionCount());
  // Placed against this object first, its top edge on this object's bottom edge, and only then
  // handed to the overlay.
  list = DebugWidgets::MakeRect("DropdownList", Owner(), {0.5f, 0}, {0.5f, 0}, {0.5f, 1}, {size.x, height}, Vec2(0));
  list->AddComponent<Image>()->color = kListColor;
  list->SetParent(overlay, true);
  list->SetAsLastSibling();
  for (int i = 0; i < OptionCount(); ++i) {
    // Where alternateRows is set, even rows take the first colour and odd ones the second, and the
    // chosen row gets no mark.
    const Color plain = !alternateRows ? kListColor : i % 2 == 0 ? alternateRows->first : alternateRows->second;
    const Ref<SceneObject> row = DebugWidgets::MakeButton(
        "Item " + std::to_string(i) + ": " + options[static_cast<size_t>(i)], options[static_cast<size_t>(i)], list,
        {size.x, rowHeight}, i == value && !alternateRows ? kChosenColor : plain, [this, i] {
          // Closing first means that listeners find the dropdown shut. Tapping the option already
          // chosen merely closes the list.
          Close();
          SetValue(i);
        });
    row->SetAnchoredPosition({0, -rowHeight * static_cast<float>(i)});
    // MakeButton labels in its own black and font size, so this dropdown's style is put on
    // afterwards.
    if (const Ref<Text> label = row->GetComponentInChildren<Text>()) {
      label->color = textColour;
      label->SetFontSize(fontSize);
    }
  }
}

void DebugDropdown::Close() {
  if (list) Destroy(list);
  list = nullptr;
}

// An open list is a child of the overlay, not of this object, and has to be removed explicitly.
void DebugDropdown::OnDestroyed() { Close(); }
