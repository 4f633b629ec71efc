// Switches between the stages.
#pragma once

#include "engine/scene/component.h"

class SceneLoader : public Component {};
