// The framework's screen and popup states.
#pragma once

#include "engine/scene/component.h"

class UIManager : public Component {};
