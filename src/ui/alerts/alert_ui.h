// The layer of floating alerts.
#pragma once

#include "engine/scene/component.h"

class AlertUi : public Component {};
