// Flies currencies to their counters.
#pragma once

#include "engine/scene/component.h"

class UIAnimationView : public Component {};
