// The few shapes of the desk's client screen, drawn large for a desk's screen: labels, titles, buttons and fields in
// the client's dark colours. Built in code, as the game's own debug menu is.
#pragma once

#include <functional>
#include <string>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/ui/layout.h"
#include "engine/ui/text_input.h"

class SceneObject;
class Text;

namespace DebugClientWidgets {

constexpr float kFontSize = 31, kLeastFontSize = 28;
constexpr Vec2 kFieldSize{400, 60};
inline const Color kDark{0.15294118f, 0.15294118f, 0.18431373f, 1};
inline const Color kLight{0.19607843f, 0.19607843f, 0.24313726f, 1};
inline const Color kAccent{0.40784314f, 0.41568628f, 0.4745098f, 1};
inline const Color kWhite{1, 1, 1, 1};
inline const Color kBlack{0, 0, 0, 1};
inline const Color kFieldColour{0.6f, 0.6f, 0.6f, 1};

// At the top centre of its parent, in a colour.
Ref<SceneObject> Block(const std::string& name, const Ref<SceneObject>& parent, Vec2 size, Color colour);
// Fills its parent.
Ref<Text> Label(const Ref<SceneObject>& parent, const std::string& content, Alignment alignment, Color colour,
                bool rich = true);
// Across the top of its parent, bold, in the accent colour.
Ref<Text> Title(const Ref<SceneObject>& parent, const std::string& name, float height);
// At the bottom centre of its parent, with its placeholder in italics.
Ref<TextInput> Field(const Ref<SceneObject>& parent, const std::string& placeholder, InputContent kind);
Ref<SceneObject> DeskButton(const std::string& name, const std::string& label, const Ref<SceneObject>& parent,
                            Vec2 size, Color colour, Color textColour, std::function<void()> onClick);

}  // namespace DebugClientWidgets
