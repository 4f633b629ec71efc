// The tabs of the live events: card collection, daily calendar, spa pass, dollar dash, win streak and endless level.
#include "debug/debug_handler.h"
#include "engine/core/not_built.h"

void DebugHandler::InitDebugCardCollection() { NOT_BUILT(); }
void DebugHandler::InitDailyCalendar() { NOT_BUILT(); }
void DebugHandler::InitSpaPass() { NOT_BUILT(); }
void DebugHandler::InitDebugDollarDash() { NOT_BUILT(); }
void DebugHandler::InitDebugLOWinStreak() { NOT_BUILT(); }
void DebugHandler::InitDebugEndlessLevel() { NOT_BUILT(); }
