#include "engine/motion/tween.h"

#include "engine/core/not_built.h"

Tween::Tween(const std::shared_ptr<TweenPlayback>& playback) { NOT_BUILT(); }

auto Tween::SetEase(Ease ease, float overshoot) const -> Tween {
  NOT_BUILT();
  return {};
}

auto Tween::SetEase(AnimationCurve curve) const -> Tween {
  NOT_BUILT();
  return {};
}

auto Tween::SetDelay(float seconds) const -> Tween {
  NOT_BUILT();
  return {};
}

auto Tween::SetLoops(int count, LoopType type) const -> Tween {
  NOT_BUILT();
  return {};
}

auto Tween::SetRelative() const -> Tween {
  NOT_BUILT();
  return {};
}

auto Tween::From() const -> Tween {
  NOT_BUILT();
  return {};
}

auto Tween::SetRealTime(bool ignoreTimeScale) const -> Tween {
  NOT_BUILT();
  return {};
}

auto Tween::SetSpeed(float factor) const -> Tween {
  NOT_BUILT();
  return {};
}

auto Tween::SetTarget(Ref<Object> target) const -> Tween {
  NOT_BUILT();
  return {};
}

auto Tween::SetCancellation(CancellationToken token) const -> Tween {
  NOT_BUILT();
  return {};
}

auto Tween::OnStart(std::function<void()> callback) const -> Tween {
  NOT_BUILT();
  return {};
}

auto Tween::OnUpdate(std::function<void()> callback) const -> Tween {
  NOT_BUILT();
  return {};
}

auto Tween::OnStepComplete(std::function<void()> callback) const -> Tween {
  NOT_BUILT();
  return {};
}

auto Tween::OnComplete(std::function<void()> callback) const -> Tween {
  NOT_BUILT();
  return {};
}

auto Tween::OnKill(std::function<void()> callback) const -> Tween {
  NOT_BUILT();
  return {};
}

bool Tween::IsActive() const {
  NOT_BUILT();
  return {};
}

bool Tween::IsPlaying() const {
  NOT_BUILT();
  return {};
}

float Tween::Elapsed() const {
  NOT_BUILT();
  return {};
}

float Tween::Duration() const {
  NOT_BUILT();
  return {};
}

void Tween::Pause() const { NOT_BUILT(); }

void Tween::Play() const { NOT_BUILT(); }

void Tween::Restart() const { NOT_BUILT(); }

void Tween::Kill(bool complete) const { NOT_BUILT(); }

auto Tween::Live() const -> std::shared_ptr<TweenPlayback> {
  NOT_BUILT();
  return {};
}

auto Sequence::Append(const Tween& tween) const -> Sequence {
  NOT_BUILT();
  return {};
}

auto Sequence::Join(const Tween& tween) const -> Sequence {
  NOT_BUILT();
  return {};
}

auto Sequence::Insert(float time, const Tween& tween) const -> Sequence {
  NOT_BUILT();
  return {};
}

auto Sequence::AppendInterval(float seconds) const -> Sequence {
  NOT_BUILT();
  return {};
}

auto Sequence::PrependInterval(float seconds) const -> Sequence {
  NOT_BUILT();
  return {};
}

auto Sequence::AppendCallback(std::function<void()> callback) const -> Sequence {
  NOT_BUILT();
  return {};
}

auto Sequence::InsertCallback(float time, std::function<void()> callback) const -> Sequence {
  NOT_BUILT();
  return {};
}
