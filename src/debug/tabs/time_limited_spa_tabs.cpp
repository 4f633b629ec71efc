// The tabs of the time-limited spa and its offer.
#include "debug/debug_handler.h"
#include "engine/core/not_built.h"

void DebugHandler::InitTimeLimitedSpa() { NOT_BUILT(); }
void DebugHandler::InitTimeLimitedSpaOffer() { NOT_BUILT(); }
