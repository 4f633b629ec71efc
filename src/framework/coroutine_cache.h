// The waits that routines share, and a routine that keeps its last value. Reached as Zoq::Coroutine().
#pragma once

#include "engine/scene/component.h"
#include "framework/zoq.h"

// Asks its target for one value a frame until it has no more, and keeps the last. Await `routine`, then read `result`.
template <class T>
class CoroutineWithResult : public Object {
 public:
  using Target = std::function<std::optional<T>()>;

  CoroutineWithResult(Ref<Component> owner, Target target) : target(std::move(target)) { routine = Run(owner); }

  T result{};
  Task<> routine;

 private:
  Task<> Run(Ref<Component> owner) {
    const CancellationToken ownerStopped([owner] { return !owner || !owner->Owner()->ActiveInHierarchy(); });
    T last{};
    while (std::optional<T> value = target()) {
      last = std::move(*value);
      co_await NextFrame(ownerStopped);
    }
    result = std::move(last);
  }

  Target target;
};

// A wait is a running task here, not a description of one, so there is nothing to store between uses.
class CoroutineCache : public Component {
 public:
  static constexpr float WAIT_FOR_END_OF_FRAME = -1;

  Task<> WaitForSeconds(float val) const { return val == WAIT_FOR_END_OF_FRAME ? EndOfFrame() : Delay(val); }
  Task<> WaitForEndOfFrame() const { return EndOfFrame(); }

  template <class T>
  Ref<CoroutineWithResult<T>> Make(CoroutineWithResult<T>::Target target) {
    return New<CoroutineWithResult<T>>(this, std::move(target));
  }
};
