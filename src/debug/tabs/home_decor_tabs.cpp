// The tabs of home decoration and the mini game.
#include "debug/debug_handler.h"
#include "engine/core/not_built.h"

void DebugHandler::InitHomeDecor() { NOT_BUILT(); }
void DebugHandler::InitMiniGame() { NOT_BUILT(); }
