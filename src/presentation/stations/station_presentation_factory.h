// Keeps the widgets above the stations.
#pragma once

#include "engine/scene/component.h"

class StationPresentationFactory : public Component {};
