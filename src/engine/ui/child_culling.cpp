/*
 * Only registers the class; the canvas painter fills and reads its glances.
 */
#include "engine/ui/child_culling.h"

#include "engine/core/class_registry.h"

REGISTER_CLASS(ChildCulling, Component);
