// Keeps the level's HUD.
#pragma once

#include "engine/scene/component.h"

class HudPresentationFactory : public Component {};
