// The tab of the game server and its sessions.
#include "debug/debug_handler.h"
#include "engine/core/not_built.h"

void DebugHandler::InitNakamaSatori() { NOT_BUILT(); }
