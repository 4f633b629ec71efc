/*
 * Carries tasks from their first wait to their outcome, and polls the waits of the frame loop. A
 * wait sits in one of two lists until its condition holds or throws, or its token is cancelled;
 * finishing its source then resumes the waiters on the spot. A poll can therefore run code that
 * adds further waits, so lists are moved aside before they are walked. Post fills a separate queue
 * under a mutex, and BeginFrame empties it.
 */
#include "engine/core/task.h"

#include <mutex>

#include "engine/core/frame.h"
#include "engine/core/log.h"

// The captured Ref tests false once the object is dead, and keeps its memory for as long as the
// token lives. An empty Ref gives a token that is cancelled from the start.
CancellationToken CancellationToken::OnDestroy(Ref<Object> object) {
  return CancellationToken([object] { return !object; });
}

CancellationToken CancellationToken::Either(CancellationToken first, CancellationToken second) {
  return CancellationToken([first, second] { return first.IsCancelled() || second.IsCancelled(); });
}

// Shares the flag and not the source, so a token still works after its source is gone, and stays
// with the old flag when the source is assigned anew.
CancellationToken CancellationSource::Token() const {
  return CancellationToken([cancelled = cancelled_] { return *cancelled; });
}

namespace task_detail {
namespace {

PromiseBase* newestPromise = nullptr;
// A state can outlive a shutdown in some static; the coroutines that waited on it then must not be resumed.
int bootNumber = 0;

}  // namespace

State::~State() {
  if (error && !observed) Guarded([this] { RethrowFailure(); });
}

void State::Finish(std::exception_ptr failure) {
  // Only the first outcome counts. The flag is set before the continuations run, so a nested
  // Finish does nothing.
  if (std::exchange(done, true)) return;
  error = std::move(failure);
  for (const auto& continuation : std::exchange(continuations, {})) continuation();
}

void State::RethrowFailure() {
  observed = true;
  if (error) std::rethrow_exception(error);
}

// Goes in at the head of a doubly linked list, where DestroyAll finds it and the destructor can
// unlink it without a search.
PromiseBase::PromiseBase() : next_(std::exchange(newestPromise, this)) {
  if (next_) next_->previous_ = this;
}

PromiseBase::~PromiseBase() {
  (previous_ ? previous_->next_ : newestPromise) = next_;
  if (next_) next_->previous_ = previous_;
}

void PromiseBase::Complete() noexcept {
  // Copied out first, because destroy frees the frame that holds this promise. The coroutine's
  // locals are thus gone before any waiter resumes.
  const auto state = state_;
  const auto failure = failure_;
  handle_.destroy();
  state->Finish(failure);
}

void PromiseBase::DestroyAll() {
  while (newestPromise) {
    ++bootNumber;
    // The state may outlive this coroutine, and its continuations could resume frames that are
    // freed here. Destroying the handle then unlinks the promise, which moves the loop on.
    newestPromise->state_->continuations.clear();
    newestPromise->handle_.destroy();
  }
}

void ResumeWhenDone(State& state, std::coroutine_handle<> waiter) {
  state.continuations.push_back([waiter, boot = bootNumber] {
    if (boot == bootNumber) waiter.resume();
  });
}

}  // namespace task_detail

namespace {

struct Wait {
  std::function<bool()> isOver;
  CancellationToken token;
  TaskSource<> source;

  // False once the wait has ended.
  bool Poll() const {
    std::exception_ptr failure;
    try {
      // Tested before the condition, which is thus not called once the wait is cancelled.
      token.ThrowIfCancelled();
      if (!isOver()) return true;
    } catch (...) {
      failure = std::current_exception();
    }
    failure ? source.Fail(failure) : source.Set();
    return false;
  }
};

class WaitList {
 public:
  Task<> Add(std::function<bool()> isOver, CancellationToken token) {
    waits_.push_back({std::move(isOver), std::move(token)});
    return waits_.back().source.GetTask();
  }

  // Waits that begin during the pass are first polled in the next one, behind the older ones.
  void Poll() {
    std::vector<Wait> older = std::exchange(waits_, {});
    std::erase_if(older, [](const Wait& wait) { return !wait.Poll(); });
    std::ranges::move(waits_, std::back_inserter(older));
    waits_ = std::move(older);
  }

  void Clear() { std::exchange(waits_, {}); }

 private:
  std::vector<Wait> waits_;
};

WaitList frameStartWaits;
WaitList frameEndWaits;
std::mutex postedMutex;
std::vector<std::function<void()>> posted;

std::vector<std::function<void()>> TakePosted() {
  const std::lock_guard lock(postedMutex);
  return std::exchange(posted, {});
}

void BeginFrame() {
  // Taken before the poll, so an action posted by a resumed wait runs in the next frame.
  const auto actions = TakePosted();
  frameStartWaits.Poll();
  for (const auto& action : actions) Guarded(action);
}

// Frame times are floats, so sixty of them may fall a hair short of a second.
Task<> UntilClockHasRun(double (*clock)(), float seconds, CancellationToken token) {
  constexpr double kTolerance = 1e-5;
  return Until([clock, end = clock() + seconds - kTolerance] { return clock() >= end; }, std::move(token));
}

void OnDone(const AnyTask& task, std::function<void(std::exception_ptr)> action) {
  if (!task.state) return action(nullptr);
  // Holds a bare pointer, since the continuation is stored in that very state; a shared one would
  // make a cycle for as long as the task is unfinished.
  auto continuation = [state = task.state.get(), action = std::move(action)] { action(state->error); };
  task.state->done ? continuation() : task.state->continuations.push_back(std::move(continuation));
}

void MarkObserved(const std::weak_ptr<task_detail::State>& task) {
  if (const auto state = task.lock()) state->observed = true;
}

const FrameHook beginHook(FramePhase::Waits, BeginFrame);
const FrameHook endHook(FramePhase::EndOfFrame, [] { frameEndWaits.Poll(); });
const ResetHook reset([] {
  frameStartWaits.Clear();
  frameEndWaits.Clear();
  TakePosted();
});

}  // namespace

Task<> NextFrame(CancellationToken token) { return Frames(1, std::move(token)); }

Task<> Frames(int count, CancellationToken token) {
  // The end is fixed at the call, not at the co_await: Frames(3) called in frame 7 is over once
  // the count reaches 10.
  return Until([end = Frame::Count() + count] { return Frame::Count() >= end; }, std::move(token));
}

Task<> Until(std::function<bool()> condition, CancellationToken token) {
  return frameStartWaits.Add(std::move(condition), std::move(token));
}

Task<> Delay(float seconds, CancellationToken token) {
  return UntilClockHasRun(Frame::Time, seconds, std::move(token));
}

Task<> RealDelay(float seconds, CancellationToken token) {
  return UntilClockHasRun(Frame::RealTime, seconds, std::move(token));
}

Task<> EndOfFrame(CancellationToken token) {
  return frameEndWaits.Add([] { return true; }, std::move(token));
}

Task<> WhenAll(std::vector<AnyTask> tasks) {
  if (tasks.empty()) return {};
  const TaskSource<> all;
  const auto remaining = std::make_shared<size_t>(tasks.size());
  for (const AnyTask& task : tasks) {
    // The first failure ends the whole. Later ones are not marked as observed here, so ~State can
    // still report them.
    OnDone(task, [all, remaining, state = std::weak_ptr(task.state)](std::exception_ptr error) {
      if (all.IsDone()) return;
      MarkObserved(state);
      if (error) return all.Fail(error);
      if (--*remaining == 0) all.Set();
    });
  }
  return all.GetTask();
}

Task<int> WhenAny(std::vector<AnyTask> tasks) {
  const TaskSource<int> first;
  for (int index = 0; index < std::ssize(tasks); ++index) {
    // Tasks that are already done report at once, in list order, so the lowest index among them
    // wins. A failure counts as an end too.
    OnDone(tasks[index], [first, index, state = std::weak_ptr(tasks[index].state)](std::exception_ptr error) {
      if (first.IsDone()) return;
      MarkObserved(state);
      error ? first.Fail(error) : first.Set(index);
    });
  }
  return first.GetTask();
}

Task<bool> WasCancelled(AnyTask task) {
  try {
    // Errors other than Cancelled pass on to whoever awaits this task.
    co_await WhenAll({task});
  } catch (const Cancelled&) {
    co_return true;
  }
  co_return false;
}

void Post(std::function<void()> action) {
  const std::lock_guard lock(postedMutex);
  posted.push_back(std::move(action));
}
