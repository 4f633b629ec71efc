/*
 * Steers running playbacks from outside. A setter locks the playback through Live, changes it if
 * it is still active and returns a copy of the handle, so that calls chain. Append, Join and the
 * callback calls work out a time from `lastAppendTime` and `duration`, then go through Insert,
 * which hands the playback to the time line. The tween's delay and length are read at that moment,
 * so set its delay and loops first.
 */
#include "engine/motion/tween.h"

#include "engine/motion/tween_playback.h"
#include "engine/motion/tweens.h"

Tween::Tween(const std::shared_ptr<TweenPlayback>& playback)
    : Task(playback->finished.GetTask()), playback_(playback) {}

// An ended playback can stay in the list that runs it until the motion phase is over, so a
// successful lock alone does not mean that it is active.
std::shared_ptr<TweenPlayback> Tween::Live() const {
  auto playback = playback_.lock();
  return playback && playback->IsActive() ? playback : nullptr;
}

Tween Tween::SetEase(Ease ease, float overshoot) const {
  if (const auto live = Live()) {
    live->ease = ease;
    live->overshoot = overshoot;
    // A curve wins over `ease` when the tween is drawn, so an old one has to go for this ease to
    // show.
    live->curve.reset();
  }
  return *this;
}

Tween Tween::SetEase(AnimationCurve curve) const {
  if (const auto live = Live()) live->curve = std::move(curve);
  return *this;
}

Tween Tween::SetDelay(float seconds) const {
  if (const auto live = Live()) live->delay = seconds;
  return *this;
}

Tween Tween::SetLoops(int count, LoopType type) const {
  if (const auto live = Live()) {
    live->loops = count == 0 ? 1 : count;
    live->loopType = type;
  }
  return *this;
}

Tween Tween::SetRelative() const {
  if (const auto live = Live()) live->relative = true;
  return *this;
}

Tween Tween::From() const {
  // Reverse reads `relative` and the end value at once, so SetRelative has to come before this
  // call.
  if (const auto live = Live()) live->Reverse();
  return *this;
}

Tween Tween::SetRealTime(bool ignoreTimeScale) const {
  if (const auto live = Live()) live->realTime = ignoreTimeScale;
  return *this;
}

Tween Tween::SetSpeed(float factor) const {
  // The delay is measured on the scaled clock too: at a factor of 2, a delay of 1 second is over
  // in half a second.
  if (const auto live = Live()) live->speed = factor;
  return *this;
}

Tween Tween::SetTarget(Ref<Object> target) const {
  if (const auto live = Live()) live->target = std::move(target);
  return *this;
}

Tween Tween::SetCancellation(CancellationToken token) const {
  if (const auto live = Live()) live->token = std::move(token);
  return *this;
}

Tween Tween::OnStart(std::function<void()> callback) const {
  if (const auto live = Live()) live->onStart = std::move(callback);
  return *this;
}

Tween Tween::OnUpdate(std::function<void()> callback) const {
  if (const auto live = Live()) live->onUpdate = std::move(callback);
  return *this;
}

Tween Tween::OnStepComplete(std::function<void()> callback) const {
  if (const auto live = Live()) live->onStepComplete = std::move(callback);
  return *this;
}

Tween Tween::OnComplete(std::function<void()> callback) const {
  if (const auto live = Live()) live->onComplete = std::move(callback);
  return *this;
}

Tween Tween::OnKill(std::function<void()> callback) const {
  if (const auto live = Live()) live->onKill = std::move(callback);
  return *this;
}

bool Tween::IsActive() const { return Live() != nullptr; }

bool Tween::IsPlaying() const { return IsActive() && !Live()->IsPaused(); }

float Tween::Elapsed() const { return IsActive() ? Live()->Position() : 0; }

float Tween::Duration() const { return IsActive() ? Live()->TotalDuration() : 0; }

void Tween::Pause() const {
  if (const auto live = Live()) live->SetPaused(true);
}

void Tween::Play() const {
  if (const auto live = Live()) live->SetPaused(false);
}

void Tween::Restart() const {
  if (const auto live = Live()) live->Restart();
}

void Tween::Kill(bool complete) const {
  if (const auto live = Live()) live->Kill(complete);
}

std::shared_ptr<SequencePlayback> Sequence::TimeLine() const {
  return std::static_pointer_cast<SequencePlayback>(Live());
}

Sequence Sequence::Append(const Tween& tween) const {
  // On a line of 2 seconds, a tween of 1 second starts at 2 and stretches the line to 3;
  // `lastAppendTime` stays 2 for a later Join.
  if (const auto line = TimeLine()) line->lastAppendTime = line->duration;
  return Join(tween);
}

Sequence Sequence::Join(const Tween& tween) const { return Insert(IsActive() ? TimeLine()->lastAppendTime : 0, tween); }

Sequence Sequence::Insert(float time, const Tween& tween) const {
  if (IsActive() && tween.IsActive()) TimeLine()->Insert(time, tween.Live());
  return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
  // The exchange hands back the old length: 2 seconds and an interval of 1 make 3, and a Join now
  // starts at 2, an Append at 3.
  if (const auto line = TimeLine()) line->lastAppendTime = std::exchange(line->duration, line->duration + seconds);
  return *this;
}

Sequence Sequence::PrependInterval(float seconds) const {
  if (const auto line = TimeLine()) line->Shift(seconds);
  return *this;
}

Sequence Sequence::AppendCallback(std::function<void()> callback) const {
  // Asked first, or the call would be made with no sequence to take it in.
  return IsActive() ? Append(Tweens::DelayedCall(nullptr, 0, std::move(callback))) : *this;
}

Sequence Sequence::InsertCallback(float time, std::function<void()> callback) const {
  return IsActive() ? Insert(time, Tweens::DelayedCall(nullptr, 0, std::move(callback))) : *this;
}
