// Finds the graphics and controls under a pixel.
#pragma once

#include "engine/input/pointer_event.h"

// Front-most first, which is the reverse of the order of drawing.
std::vector<PointerHit> RaycastCanvases(Vec2 screenPosition);
