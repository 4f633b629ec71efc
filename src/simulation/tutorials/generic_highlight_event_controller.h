// A highlight that no step asks for: started, it is done in the same frame, and shows nothing.
#pragma once

#include "simulation/level_events/level_event_controllers.h"
#include "simulation/tutorials/presentation_events.h"

class LevelEventControllers::GenericHighlightEventController : public SteppedEventController {};
