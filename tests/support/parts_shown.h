// Each part of a window that it shows, for the tests that hold two openings of a window to show the same.
#pragma once

#include <string>
#include <vector>

#include "engine/core/object.h"

class SceneObject;

// Each part of the window that is shown: where, and its text or its sprite.
std::vector<std::string> PartsShown(const Ref<SceneObject>& window);
// The same, each with its colour, for windows that tint what they show by what holds.
std::vector<std::string> PartsAndColoursShown(const Ref<SceneObject>& window);
