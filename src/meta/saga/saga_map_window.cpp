#include "meta/saga/saga_map_window.h"

#include "engine/core/class_registry.h"

REGISTER_CLASS(SagaMapWindow, UIView);
