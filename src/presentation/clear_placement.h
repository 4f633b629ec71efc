// Finds, among a few places around its anchor, where a large popup covers least of what a player reads.
#pragma once

#include "engine/scene/scene_object.h"

namespace ClearPlacement {

// What is drawn now of an object and everything in it, on the screen.
std::optional<Rect> VisibleExtentOf(const Ref<SceneObject>& object);
// The share of a rectangle that lies off the screen, or under any of the others, as an area in pixels.
float CoveredArea(const Rect& rect, const std::vector<Rect>& readable);
// Of the shifts in canvas units, the first that leaves the popup's rectangle (in pixels, with `unit` pixels to a
// canvas unit) on the screen and clear of everything readable; otherwise the one that covers least.
Vec2 BestShift(const Rect& popup, float unit, const std::vector<Vec2>& shifts, const std::vector<Rect>& readable);

}  // namespace ClearPlacement
