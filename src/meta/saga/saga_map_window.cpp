#include "meta/saga/saga_map_window.h"

#include "engine/core/class_registry.h"
#include "meta/saga/saga_map_scroller.h"

REGISTER_CLASS(SagaMapWindow, UIView);
