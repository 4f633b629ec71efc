// A milestone chest's pin on the time-limited spa's map.
#pragma once

#include "engine/scene/component.h"

class TLSSagaMapChestView : public Component {};
