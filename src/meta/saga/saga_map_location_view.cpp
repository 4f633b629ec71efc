#include "meta/saga/saga_map_location_view.h"

#include "engine/core/class_registry.h"

REGISTER_CLASS(SagaMapLocationView, Component);
