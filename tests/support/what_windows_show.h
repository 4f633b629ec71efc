// What a window gives the player to read and to look at, found on the screen independently of the game's own idea of
// it, for the tests that hold what stands over a window to leave all of it in sight.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"

class SceneObject;

// Every text and picture that a window draws, as the player sees them: the characters of each label, and each picture
// drawn whole from its sprite, leaving out the panels that are stretched over their nine slices, the plain colours,
// the light that the window spreads and what spans most of its paper as a backdrop. Each is named for a message.
std::vector<std::pair<std::string, Rect>> WhatTheWindowShows(const Ref<SceneObject>& window, const Rect& paper);
