// Coroutines that start at once and run to their first real wait, and the waits of the frame loop.
// Take parameters by value, and never make a capturing lambda a coroutine.
#pragma once

#include <coroutine>
#include <exception>
#include <optional>
#include <variant>

#include "engine/core/object.h"

// Thrown out of a cancelled wait. It ends the tasks that do not catch it, and is never logged.
struct Cancelled {};

class CancellationToken {
 public:
  CancellationToken() = default;  // Never cancelled.
  explicit CancellationToken(std::function<bool()> isCancelled) : isCancelled_(std::move(isCancelled)) {}
  static CancellationToken OnDestroy(Ref<Object> object);
  static CancellationToken Either(CancellationToken first, CancellationToken second);

  bool IsCancelled() const { return isCancelled_ && isCancelled_(); }
  void ThrowIfCancelled() const {
    if (IsCancelled()) throw Cancelled();
  }

 private:
  std::function<bool()> isCancelled_;
};

// Copies share one state. Assign a new source to start afresh.
class CancellationSource {
 public:
  void Cancel() const { *cancelled_ = true; }
  bool IsCancelled() const { return *cancelled_; }
  CancellationToken Token() const;

 private:
  std::shared_ptr<bool> cancelled_ = std::make_shared<bool>(false);
};

namespace task_detail {

struct State {
  ~State();  // Logs an error that nobody awaited.
  void Finish(std::exception_ptr failure = nullptr);
  void RethrowFailure();

  bool done = false;
  bool observed = false;
  bool stopped = false;
  std::exception_ptr error;
  std::vector<std::function<void()>> continuations;
};

template <class T>
struct StateOf : State {
  std::optional<std::conditional_t<std::is_void_v<T>, std::monostate, T>> value;
};

// Knows every suspended coroutine, so that a shutdown can free them, and keeps a member coroutine's object in memory.
class PromiseBase {
 public:
  PromiseBase();
  template <class Self, class... Args>
  explicit PromiseBase(Self& self, Args&...) : PromiseBase() {
    if constexpr (requires { requires std::is_convertible_v<Self*, const Object*>; }) {
      self_ = const_cast<Object*>(static_cast<const Object*>(&self));
    }
  }
  ~PromiseBase();

  struct FinalAwaiter : std::suspend_always {
    void await_suspend(std::coroutine_handle<>) const noexcept { promise->Complete(); }
    PromiseBase* promise;
  };
  std::suspend_never initial_suspend() noexcept { return {}; }
  FinalAwaiter final_suspend() noexcept { return {{}, this}; }
  void unhandled_exception() { failure_ = std::current_exception(); }
  static void DestroyAll();

 protected:
  std::coroutine_handle<> handle_;
  std::shared_ptr<State> state_;
  Ref<Object> self_;

 private:
  void Complete() noexcept;

  std::exception_ptr failure_;
  PromiseBase* previous_ = nullptr;
  PromiseBase* next_ = nullptr;
};

template <class T>
struct Returns : PromiseBase {
  using PromiseBase::PromiseBase;
  void return_value(T value) { static_cast<StateOf<T>&>(*state_).value.emplace(std::move(value)); }
};

template <>
struct Returns<void> : PromiseBase {
  using PromiseBase::PromiseBase;
  void return_void() {}
};

void ResumeWhenDone(State& state, std::coroutine_handle<> waiter);

}  // namespace task_detail

// A handle on a running or finished operation. It may be copied, and awaited by several.
template <class T = void>
class [[nodiscard]] Task {
 public:
  using State = task_detail::StateOf<T>;

  struct promise_type : task_detail::Returns<T> {
    using task_detail::Returns<T>::Returns;
    Task get_return_object() {
      auto state = std::make_shared<State>();
      this->handle_ = std::coroutine_handle<promise_type>::from_promise(*this);
      this->state_ = state;
      return Task(std::move(state));
    }
  };

  Task() = default;  // Already done, with a default result.
  explicit Task(std::shared_ptr<State> state) : state_(std::move(state)) {}

  bool IsDone() const { return !state_ || state_->done; }
  // The outcome of a task that is done; throws what it threw.
  T Result() const {
    if (state_) state_->RethrowFailure();
    if constexpr (!std::is_void_v<T>) {
      if constexpr (std::is_default_constructible_v<T>) {
        if (!state_) return T();
      }
      return state_->value.value();
    }
  }

  bool await_ready() const { return IsDone(); }
  void await_suspend(std::coroutine_handle<> waiter) const { task_detail::ResumeWhenDone(*state_, waiter); }
  T await_resume() const { return Result(); }
  std::shared_ptr<task_detail::State> SharedState() const { return state_; }

 protected:
  std::shared_ptr<State> state_;
};

// The one way not to wait. What the task throws is logged.
template <class T>
void Detach(const Task<T>&) {}

// Turns a callback into a task. Waiters resume inside the first Set or Cancel; later ones are ignored.
template <class T = void>
class TaskSource {
 public:
  Task<T> GetTask() const { return Task<T>(state_); }
  bool IsDone() const { return state_->done; }
  template <class... Value>
  void Set(Value&&... value) const {
    if (IsDone()) return;
    const auto state = state_;
    state->value.emplace(std::forward<Value>(value)...);
    state->Finish();
  }
  void Fail(std::exception_ptr error) const { std::shared_ptr(state_)->Finish(std::move(error)); }
  void Cancel() const { Fail(std::make_exception_ptr(Cancelled())); }

 private:
  std::shared_ptr<task_detail::StateOf<T>> state_ = std::make_shared<task_detail::StateOf<T>>();
};

// These waits are polled at the start of each frame, so each lasts at least until the next one.
Task<> NextFrame(CancellationToken token = {});
Task<> Frames(int count, CancellationToken token = {});
Task<> Until(std::function<bool()> condition, CancellationToken token = {});
Task<> Delay(float seconds, CancellationToken token = {});      // Follows the time scale.
Task<> RealDelay(float seconds, CancellationToken token = {});  // Ignores it.
Task<> EndOfFrame(CancellationToken token = {});                // After this frame's layout.

// Any task, seen without its result.
struct AnyTask {
  template <class T>
  AnyTask(const Task<T>& task) : state(task.SharedState()) {}
  std::shared_ptr<task_detail::State> state;
};

// Ends when all have, or with the first failure.
Task<> WhenAll(std::vector<AnyTask> tasks);
// The index of the first to end. The others run on.
Task<int> WhenAny(std::vector<AnyTask> tasks);
// True when the task was cancelled; for waits that must go on either way.
Task<bool> WasCancelled(AnyTask task);

// Runs the action on the main thread at the start of the next frame. The only call that other threads may make.
void Post(std::function<void()> action);
