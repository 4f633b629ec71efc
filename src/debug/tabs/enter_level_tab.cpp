// The tab that enters any level and rewrites saga progress.
#include "debug/debug_handler.h"
#include "engine/core/not_built.h"

void DebugHandler::InitEnterLevel() { NOT_BUILT(); }
