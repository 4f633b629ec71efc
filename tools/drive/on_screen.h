// What a player could see: finds objects by name, path or text, and describes the screen.
#pragma once

#include "engine/scene/scene_object.h"

namespace OnScreen {

// A name, a path of names with any steps left out ("Settings/closeButton"), or a text in double quotes.
// Of several matches, the last that nothing covers.
Ref<SceneObject> Find(std::string_view query);
// Visible itself or, being only a group, through something inside it.
std::optional<Rect> RectOf(const Ref<SceneObject>& object);
// The texts of the visible labels on and below an object.
std::vector<std::string> TextsOf(const Ref<SceneObject>& object);
// What a tap at that point of the screen reaches: the tap handler of the first thing hit, if any.
Ref<SceneObject> TapTargetAt(Vec2 point);
// Where a tap reaches an object: its middle or, with that covered, another point of it that nothing covers, as a
// player taps the dim backdrop around a card that stands in its middle.
std::optional<Vec2> TouchPoint(const Ref<SceneObject>& object);
// Everything visible that reacts to a tap or a drag, and that a tap reaches somewhere.
std::vector<Ref<SceneObject>> Touchables();
std::string Describe();

}  // namespace OnScreen
