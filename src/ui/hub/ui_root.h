// The hub through which every window is opened.
#pragma once

#include "engine/scene/component.h"

class UIRoot : public Component {};
