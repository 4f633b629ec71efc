#include "events/time_limited_spa/tls_saga_map_window.h"

#include "engine/core/class_registry.h"

REGISTER_CLASS(TLSSagaMapWindow, UIView);
