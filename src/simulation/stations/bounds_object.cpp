#include "simulation/stations/bounds_object.h"

#include "engine/core/not_built.h"

void BoundsObject::OnCreated() { NOT_BUILT(); }
