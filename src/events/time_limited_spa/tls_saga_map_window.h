// The map of the time-limited spa.
#pragma once

#include "engine/scene/component.h"

class TLSSagaMapWindow : public Component {};
