// Shows the stations of a type, which stay hidden until then, or hides them.
#pragma once

#include "simulation/level_events/level_event.h"
#include "simulation/stations/station_type.h"

class RevealStationWithAnimationEvent : public LevelEvent {
 public:
  StationType station{};
  bool show = false;
  FIELDS(station, show)
};
