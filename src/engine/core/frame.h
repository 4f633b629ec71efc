// The frame loop's clock and phases, and the reset of static state between one boot and the next.
#pragma once

#include <cstdint>
#include <functional>

enum class FramePhase { Waits, Input, Start, Update, Motion, Physics, LateUpdate, Layout, EndOfFrame, Destroy };

class Frame {
 public:
  // A longer frame counts as this long in scaled time, so that a hitch does not skip gameplay.
  static constexpr float kMaxDeltaTime = 1.0f / 3;

  // Runs every phase once. The host and the driver call it; drawing is theirs.
  static void Step(float realSeconds);
  // Destroys the scene, frees waiting tasks and runs the resets, leaving the engine as at process start.
  static void Shutdown();

  static int64_t Count();
  static float DeltaTime();
  static float RealDeltaTime();
  static double Time();      // Scaled seconds since boot.
  static double RealTime();  // Unscaled seconds since boot.
  static float TimeScale();
  static void SetTimeScale(float scale);
};

// At namespace scope, gives an engine system its turn in each frame.
struct FrameHook {
  FrameHook(FramePhase phase, void (*step)());
};

// At namespace scope, or as an inline static member, restores static state at shutdown, after the scene has gone.
struct ResetHook {
  enum class Stage { Scene, Statics };
  explicit ResetHook(std::function<void()> reset, Stage stage = Stage::Statics);
  // Puts each variable back to its present value.
  template <class... T>
  static ResetHook For(T&... variables) {
    return ResetHook([&variables..., ... initial = variables] { ((variables = initial), ...); });
  }
};

// Runs a callback and logs what it throws, so that one faulty listener does not stop the frame.
void Guarded(const std::function<void()>& callback);
