// The tabs of live operations, bundles and compensations.
#include "debug/debug_handler.h"
#include "engine/core/not_built.h"

void DebugHandler::InitDebugLiveEvent() { NOT_BUILT(); }
void DebugHandler::InitDebugBundle() { NOT_BUILT(); }
void DebugHandler::InitDebugCompensation() { NOT_BUILT(); }
