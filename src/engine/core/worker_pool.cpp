#include "engine/core/worker_pool.h"

#include "engine/core/frame.h"

#include <time.h>
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace {

constexpr int kMostWorkers = 3;

// One batch at a time: ForEach is called from the main thread only.
class Pool {
 public:
  explicit Pool(int size) {
    for (int i = 0; i < size; ++i) threads_.emplace_back([this](const std::stop_token& stop) { Work(stop); });
  }
  ~Pool() {
    for (auto& thread : threads_) thread.request_stop();
    wake_.notify_all();
  }

  int Size() const { return static_cast<int>(threads_.size()); }

  // The caller takes pieces beside the workers, which a busy machine may be slow to wake, and then waits for those
  // that they still have. A piece of the caller's that throws ends the batch: no more pieces start, and the throw
  // goes on once the workers are done with theirs, which would otherwise run on into work that is gone.
  void ForEach(size_t count, const std::function<void(size_t)>& work) {
    std::unique_lock lock(mutex_);
    work_ = &work;
    count_ = count;
    next_ = 0;
    unfinished_ = count;
    wake_.notify_all();
    std::exception_ptr thrown;
    while (next_ < count_) {
      try {
        RunNext(lock);
      } catch (...) {
        lock.lock();  // the piece threw with it released
        thrown = std::current_exception();
        unfinished_ -= count_ - next_ + 1;
        next_ = count_;
      }
    }
    done_.wait(lock, [this] { return unfinished_ == 0; });
    work_ = nullptr;
    if (thrown) std::rethrow_exception(thrown);
  }

 private:
  void Work(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    while (true) {
      wake_.wait(lock, stop, [this] { return work_ && next_ < count_; });
      if (stop.stop_requested()) return;
      RunNext(lock);
    }
  }

  // With the lock held, as it is again on return.
  void RunNext(std::unique_lock<std::mutex>& lock) {
    const size_t index = next_++;
    const auto* work = work_;
    lock.unlock();
    (*work)(index);
    lock.lock();
    if (--unfinished_ == 0) done_.notify_one();
  }

  std::mutex mutex_;
  std::condition_variable_any wake_;
  std::condition_variable done_;
  const std::function<void(size_t)>* work_ = nullptr;
  size_t count_ = 0, next_ = 0, unfinished_ = 0;
  std::vector<std::jthread> threads_;  // last, so that they stop before what they use goes
};

// The caller's wait, kept for the frame that it came in.
struct Wait {
  int64_t frame = 0;
  double ms = 0;
} wait;
const ResetHook kResetWait = ResetHook::For(wait);

// Made on first use and kept for the process: it holds no game state, so a new boot can share it.
Pool& Workers() {
  static Pool pool(std::clamp(static_cast<int>(std::thread::hardware_concurrency()) - 1, 0, kMostWorkers));
  return pool;
}

// The calling thread's processor time, in milliseconds.
double ProcessorMs() {
  timespec time{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
  return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

}  // namespace

// Whatever the caller waited for, the workers or the threads that a piece it took handed work to, as librsvg does a
// blur, is the wall time that it spent here beyond its own processor time.
void WorkerPool::ForEach(size_t count, const std::function<void(size_t)>& work) {
  if (count == 0) return;
  const auto wallStart = std::chrono::steady_clock::now();
  const double processorStart = ProcessorMs();
  if (Workers().Size() == 0) {
    for (size_t i = 0; i < count; ++i) work(i);
  } else {
    Workers().ForEach(count, work);
  }
  const double wallMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - wallStart).count();
  if (wait.frame != Frame::Count()) wait = {Frame::Count(), 0};
  wait.ms += std::max(0.0, wallMs - (ProcessorMs() - processorStart));
}

int WorkerPool::Size() { return Workers().Size(); }

double WorkerPool::WaitedThisFrameMs() { return wait.frame == Frame::Count() ? wait.ms : 0; }
