// The contract of the objects that carry level events out, and the bases that they derive from.
#pragma once

#include "engine/core/task.h"

class Station;
enum class ItemType : int32_t;

// Made for one run of one event.
class IEventController : public Object {
 public:
  // The level's intro opens when the first such controller of its script begins.
  virtual bool StartsLevel() const { return false; }
  // Ends when the event is done or the token has fired.
  virtual Task<> Run(CancellationToken token) = 0;
  virtual void OnPauseMenuOpened(bool opened) {}
  virtual void OnItemRequested(Ref<Station> station, ItemType item, const std::string& sprite) {}
  // The holder is done with it.
  virtual void Dispose() {}
};

// Starts, updates once a frame from that same frame on, and ends. A controller that started ends exactly once, be it
// by finishing, by cancellation or by Dispose: a disposed loop that ran on would end a second time, and redo its
// event's closing work (a resume, a veil taken away) under the step that came next.
class SteppedEventController : public IEventController {
 public:
  Task<> Run(CancellationToken token) final { return RunEvent(std::move(token)); }
  void Dispose() final;

 protected:
  virtual void StartAction() {}
  // True when the event is done.
  virtual bool UpdateAction() { return true; }
  virtual void EndAction() {}

 private:
  Task<> RunEvent(CancellationToken cancellationToken);

  bool started = false;
  bool disposed = false;  // Ended, or never to start.
};

template <class Event>
class LevelEventController : public SteppedEventController {
 public:
  explicit LevelEventController(Ref<Event> event) : levelEvent(std::move(event)) {}

 protected:
  const Ref<Event> levelEvent;
};

// For the kinds that need the level to go on.
template <class Event>
class ResumeGameController : public LevelEventController<Event> {
 public:
  using LevelEventController<Event>::LevelEventController;
  bool StartsLevel() const override { return true; }
};

// For the kinds that are one task. Its cancelled waits throw Cancelled to the holder.
template <class Event>
class EventController : public IEventController {
 public:
  explicit EventController(Ref<Event> event) : levelEvent(std::move(event)) {}
  Task<> Run(CancellationToken token) final { return token.IsCancelled() ? Task<>() : RunInternal(std::move(token)); }

 protected:
  virtual Task<> RunInternal(CancellationToken token) = 0;

  const Ref<Event> levelEvent;
};
