// Shows the stations of a type, which stay hidden until then, with their appear animation, or hides them.
#pragma once

#include "simulation/level_events/level_event.h"
#include "simulation/stations/station_type.h"

class IRevealStationWithAnimationEvent : public virtual ILevelEvent {
 public:
  virtual bool Show() const = 0;
  virtual StationType Station() const = 0;
};

class RevealStationWithAnimationEvent : public LevelEvent, public IRevealStationWithAnimationEvent {
 public:
  StationType Station() const override { return station; }
  bool Show() const override { return show; }

  StationType station{};
  bool show = false;
  FIELDS(station, show)
};

class NewRevealStationWithAnimationEvent : public PlainLevelEvent, public IRevealStationWithAnimationEvent {
 public:
  bool Show() const override { return show; }
  StationType Station() const override { return station; }

  bool show = false;
  StationType station{};
};
