/*
 * Registers the culling component, which carries a reach but no behaviour of its own.
 */
#include "engine/ui/branch_culling.h"

#include "engine/core/class_registry.h"

REGISTER_CLASS(BranchCulling, Component);
