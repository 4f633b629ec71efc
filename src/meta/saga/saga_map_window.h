// The saga map.
#pragma once

#include "engine/scene/component.h"

class SagaMapWindow : public Component {};
