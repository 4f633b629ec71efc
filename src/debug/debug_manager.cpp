#include "debug/debug_manager.h"

#include "engine/core/not_built.h"

void DebugManager::Shutdown() { NOT_BUILT(); }
