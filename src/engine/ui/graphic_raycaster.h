// On a root canvas, says whether the pointer hits its graphics and controls. A canvas needs none to be hit: switched
// off, it stops its canvas catching the pointer, so that a sheet left drawn behind another can be let through. Nothing
// in the scene blocks it, since the canvases are hit before the colliders.
#pragma once

#include "engine/scene/component.h"

class GraphicRaycaster : public Component {};
