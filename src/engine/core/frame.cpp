/*
 * Advances the frame clock, runs the registered hooks by phase, and puts static state back at
 * shutdown. FrameHook and ResetHook objects only add callbacks to lists; Step and Shutdown run
 * them, each through Guarded. Step moves the clock on before the first hook, so the hooks of one
 * frame see the same times.
 */
#include "engine/core/frame.h"

#include "engine/core/date_time.h"
#include "engine/core/log.h"
#include "engine/core/task.h"

#include <atomic>

namespace {

struct Clock {
  int64_t count = 0;
  float deltaTime = 0;
  float realDeltaTime = 0;
  double time = 0;
  float timeScale = 1;
} frameClock;

// The log's listeners stamp their lines with it on whatever thread says them, while the main thread moves it on.
std::atomic<double> realTime{0};

// Hooks register during static initialisation, in no set order, so these lists are made on first use.
auto& Hooks() {
  // The map sorts by the enumerators' order, and hooks of one phase run in the order they
  // registered.
  static std::multimap<FramePhase, void (*)()> hooks;
  return hooks;
}

auto& Resets(ResetHook::Stage stage) {
  static std::map<ResetHook::Stage, std::vector<std::function<void()>>> resets;
  return resets[stage];
}

}  // namespace

FrameHook::FrameHook(FramePhase phase, void (*step)()) { Hooks().emplace(phase, step); }

ResetHook::ResetHook(std::function<void()> reset, Stage stage) { Resets(stage).push_back(std::move(reset)); }

void Frame::Step(float realSeconds) {
  ++frameClock.count;
  frameClock.realDeltaTime = realSeconds;
  // Half a second at scale 2 counts as 1/3 * 2, about 0.67 seconds, while realDeltaTime stays 0.5.
  frameClock.deltaTime = std::min(realSeconds, kMaxDeltaTime) * frameClock.timeScale;
  realTime.store(realTime.load(std::memory_order_relaxed) + realSeconds, std::memory_order_relaxed);
  frameClock.time += frameClock.deltaTime;
  if (WallClock::IsVirtual()) WallClock::Skip(TimeSpan::FromSeconds(realSeconds));
  for (const auto& [phase, step] : Hooks()) Guarded(step);
}

void Frame::Shutdown() {
  for (const auto& reset : Resets(ResetHook::Stage::Scene)) Guarded(reset);
  // Freeing a waiting task runs the destructors of its locals, which may still use static state,
  // so the Statics resets come after.
  task_detail::PromiseBase::DestroyAll();
  for (const auto& reset : Resets(ResetHook::Stage::Statics)) Guarded(reset);
  frameClock = {};
  realTime = 0;
}

int64_t Frame::Count() { return frameClock.count; }
float Frame::DeltaTime() { return frameClock.deltaTime; }
float Frame::RealDeltaTime() { return frameClock.realDeltaTime; }
double Frame::Time() { return frameClock.time; }
double Frame::RealTime() { return realTime.load(std::memory_order_relaxed); }
float Frame::TimeScale() { return frameClock.timeScale; }
// A negative scale becomes 0, so the scale can stop time but not reverse it.
void Frame::SetTimeScale(float scale) { frameClock.timeScale = std::max(scale, 0.0f); }

void Guarded(const std::function<void()>& callback) {
  try {
    callback();
  } catch (const Cancelled&) {
  } catch (const std::exception& error) {
    Log::Error("Unhandled: {}", error.what());
  }
}
