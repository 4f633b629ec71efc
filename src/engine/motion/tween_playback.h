// The running state behind Tween and Sequence handles. Only the motion folder includes this.
#pragma once

#include "engine/motion/tween.h"
#include "engine/scene/scene_object.h"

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
  // A paused tween leaves what it moves where it stands until it plays again.
  void SetPaused(bool pause);
  // Takes back what it said of where what it moves will rest, until it next moves it.
  virtual void ForgetWhereItRests() {}
  bool IsPaused() const { return paused_; }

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
  bool paused_ = false;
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

 protected:
  void Begin() override;
  void Render(float fraction, int loop) override;

 private:
  std::optional<Vec4> start_;
};

// Moves an object's scale, and says where the object will rest while it grows there (see RestingScale), so that
// what the object draws is rasterised at that size rather than at each size it passes: an item that pops up from half
// its size, swells past its own and settles back on it in a sequence rests where the sequence's last scale leaves it.
class ScalePlayback : public ValuePlayback {
 public:
  explicit ScalePlayback(Ref<SceneObject> object);
  ~ScalePlayback() override;

  const Ref<SceneObject>& Scaled() const { return route_->object; }
  void ForgetWhereItRests() override { LetGo(); }

  // Within a sequence, it goes on from where the earlier scales of the same object leave it, if there are any, and
  // they grow the object towards where it leaves it, if it ends the latest. A sequence that repeats them leaves the
  // object nowhere it knows of.
  void JoinSequence(const TweenPlayback& sequence, ScalePlayback* earlier, float endsAt);

 private:
  // The scales of one object that one sequence plays, the one that ends last leaving the object at rest. The sequence
  // holds each of them for as long as any of them plays.
  struct Route {
    Ref<SceneObject> object;
    const TweenPlayback* sequence = nullptr;
    std::optional<Vec3> from;  // Where the object stood as the first of them began.
    std::vector<const ScalePlayback*> legs;
    const ScalePlayback* last = nullptr;
    float lastEndsAt = 0;
  };

  void Begin() override;
  void Render(float fraction, int loop) override;
  void OnEnded() override { LetGo(); }
  // It grows the object to where it rests, from smaller, swelling past it on the way by no more than an ease's
  // overshoot does, and is not yet there.
  bool GrowsToRest() const;
  void NoteWhereItRests() const;
  void LetGo() const;

  std::shared_ptr<Route> route_;
};

class SequencePlayback : public TweenPlayback {
 public:
  bool HasLostTarget() const override;
  void Insert(float time, std::shared_ptr<TweenPlayback> tween);
  void Shift(float seconds);
  void ForgetWhereItRests() override;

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
  void FollowEarlierScales(ScalePlayback& scale, float time);

  std::vector<Item> items_;  // By time.
  float shownTime_ = 0;
};
