// The running state behind Tween and Sequence handles. Only the motion folder includes this.
#pragma once

#include "engine/motion/tween.h"

class TweenPlayback {
 public:
  using Callback = std::function<void()>;

  virtual ~TweenPlayback() = default;
  // Hands it to the frame loop.
  static void Launch(std::shared_ptr<TweenPlayback> playback);
  // Those that play by themselves, outside any sequence.
  static std::vector<std::shared_ptr<TweenPlayback>> Running();

  bool IsActive() const { return !ended_ && !HasLostTarget(); }
  virtual bool HasLostTarget() const { return target.Identity() && !target; }
  float TotalDuration() const;
  float Position() const { return position_; }

  void Advance();
  // Shows the moment that many seconds after the delay.
  void Seek(float position);
  void Rewind();
  void Restart();
  void Kill(bool complete);
  virtual void Reverse() {}

  Ref<Object> target;
  float duration = 0;  // Of one loop.
  float delay = 0;
  float speed = 1;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  Ease ease = Ease::OutQuad;
  float overshoot = kDefaultOvershoot;
  std::optional<AnimationCurve> curve;
  bool relative = false;
  bool realTime = false;
  bool paused = false;
  bool inSequence = false;
  CancellationToken token;
  Callback onStart, onUpdate, onStepComplete, onComplete, onKill;
  TaskSource<> finished;

 protected:
  virtual void Begin() {}
  virtual void Render(float fraction, int loop) = 0;
  virtual void RenderStart() { Render(0, 0); }
  virtual void OnLoopRestart() {}
  virtual void OnEnded() {}
  void Call(Callback callback) const;

 private:
  void RenderLoop(float fraction);
  void End();

  float clock_ = 0;  // The delay included.
  float position_ = 0;
  int loop_ = 0;
  bool begun_ = false;
  bool atEnd_ = false;
  bool ended_ = false;
};

// Moves up to four numbers.
class ValuePlayback : public TweenPlayback {
 public:
  using Interpolation = std::function<Vec4(Vec4 start, Vec4 end, float fraction)>;

  void Reverse() override;

  std::function<Vec4()> get;
  std::function<void(Vec4)> set;
  Vec4 end{0};
  Interpolation interpolate;  // A straight line when empty.

 private:
  void Begin() override;
  void Render(float fraction, int loop) override;

  std::optional<Vec4> start_;
};

class SequencePlayback : public TweenPlayback {
 public:
  bool HasLostTarget() const override;
  void Insert(float time, std::shared_ptr<TweenPlayback> tween);
  void Shift(float seconds);

  float lastAppendTime = 0;

 private:
  struct Item {
    float time;
    std::shared_ptr<TweenPlayback> tween;
    bool reached = false;
  };

  void Render(float fraction, int loop) override;
  void RenderStart() override;
  void OnLoopRestart() override { RenderStart(); }
  void OnEnded() override;

  std::vector<Item> items_;  // By time.
  float shownTime_ = 0;
};
