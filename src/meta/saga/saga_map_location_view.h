// One spa location on the saga map.
#pragma once

#include "engine/scene/component.h"

class SagaMapLocationView : public Component {};
