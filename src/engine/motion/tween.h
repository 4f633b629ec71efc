// Handles on running tweens and sequences. The functions that start them are in tweens.h.
#pragma once

#include "engine/core/task.h"
#include "engine/motion/ease.h"

class SequencePlayback;
class TweenPlayback;

ENUM(LoopType, Restart, Yoyo, Incremental);

// A tween starts in the next motion phase, eases OutQuad unless told otherwise, and dies with its target. Awaiting it
// waits until it has completed or was killed. Every call on an empty or ended handle does nothing.
class Tween : public Task<> {
 public:
  static constexpr int kForever = -1;

  Tween() = default;
  explicit Tween(const std::shared_ptr<TweenPlayback>& playback);

  Tween SetEase(Ease ease, float overshoot = kDefaultOvershoot) const;
  Tween SetEase(AnimationCurve curve) const;
  Tween SetDelay(float seconds) const;
  Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
  Tween SetRelative() const;  // The end value is an offset from the start.
  Tween From() const;         // Jumps to the end value now, and goes back to the present one.
  Tween SetRealTime(bool ignoreTimeScale = true) const;
  Tween SetSpeed(float factor) const;
  Tween SetTarget(Ref<Object> target) const;
  Tween SetCancellation(CancellationToken token) const;  // Kills it, and cancels those who await it.

  Tween OnStart(std::function<void()> callback) const;
  Tween OnUpdate(std::function<void()> callback) const;
  Tween OnStepComplete(std::function<void()> callback) const;  // After each loop.
  Tween OnComplete(std::function<void()> callback) const;
  Tween OnKill(std::function<void()> callback) const;  // At any end, completion included, unless the target died.

  // Active until it completes or is killed, paused or not.
  bool IsActive() const;
  explicit operator bool() const { return IsActive(); }
  bool IsPlaying() const;
  float Elapsed() const;
  float Duration() const;  // With its loops, without its delay.

  void Pause() const;
  void Play() const;
  void Restart() const;
  // Completing jumps to the end and runs OnComplete; an endless tween just stops.
  void Kill(bool complete = false) const;
  void Complete() const { Kill(true); }

 protected:
  friend class Sequence;
  std::shared_ptr<TweenPlayback> Live() const;

 private:
  std::weak_ptr<TweenPlayback> playback_;
};

// Tweens laid on one time line, which then plays them in their stead. It dies with the target of any of them.
class Sequence : public Tween {
 public:
  using Tween::Tween;

  Sequence Append(const Tween& tween) const;
  Sequence Join(const Tween& tween) const;  // Starts with the one appended last.
  Sequence Insert(float time, const Tween& tween) const;
  Sequence AppendInterval(float seconds) const;
  Sequence PrependInterval(float seconds) const;
  Sequence AppendCallback(std::function<void()> callback) const;
  Sequence InsertCallback(float time, std::function<void()> callback) const;

 private:
  std::shared_ptr<SequencePlayback> TimeLine() const;
};
