// The few shapes that every part of the debug menu is built from, in code, on the menu's own canvas: a rectangle, a
// label and a plain button. The menu has no template, so that it can come up before any content has loaded.
#pragma once

#include <functional>
#include <string>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/ui/layout.h"

class SceneObject;
class Text;

namespace DebugWidgets {

inline const Color kBlack{0, 0, 0, 1};
inline const Color kWhite{1, 1, 1, 1};
constexpr float kFontSize = 14;

Ref<SceneObject> MakeRect(const std::string& name, const Ref<SceneObject>& parent, Vec2 anchorMin, Vec2 anchorMax,
                          Vec2 pivot, Vec2 sizeDelta, Vec2 position);
// Fills its parent.
Ref<Text> MakeText(const Ref<SceneObject>& parent, const std::string& content, float fontSize, Alignment alignment,
                   Color color);
// Anchored at its parent's top centre, as every entry of a tab is.
Ref<SceneObject> MakeButton(const std::string& objectName, const std::string& label, Ref<SceneObject> parent, Vec2 size,
                            Color color, std::function<void()> onClick);

}  // namespace DebugWidgets
