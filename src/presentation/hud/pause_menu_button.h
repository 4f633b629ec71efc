// Opens the pause menu.
#pragma once

#include "engine/scene/component.h"

class PauseMenuButton : public Component {};
