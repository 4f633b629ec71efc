// Checks the goals of a level.
#pragma once

#include "engine/scene/component.h"

class WinConditionManager : public Component {};
