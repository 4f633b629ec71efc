#include "events/time_limited_spa/tls_saga_map_chest_view.h"

#include "engine/core/class_registry.h"

REGISTER_CLASS(TLSSagaMapChestView, Component);
