/*
 * Moves the listed players on once a frame in the Motion phase. Play chooses a clip and poses its
 * start; Advance then moves the time, poses the object and sends the events passed on the way. The
 * time is kept unwrapped and is wrapped only for posing. SetTime poses without sending events.
 */
#include "engine/motion/animation_player.h"

#include "engine/core/class_registry.h"
#include "engine/motion/pose.h"
#include "engine/scene/active_list.h"

REGISTER_CLASS(AnimationPlayer, Component);

namespace {

ActiveList<AnimationPlayer> players;
const FrameHook kHook(FramePhase::Motion, [] {
  players.ForEach([](auto& player) { player.Advance(player.realTime ? Frame::RealDeltaTime() : Frame::DeltaTime()); });
});

}  // namespace

AnimationPlayer::AnimationPlayer() : pose_(std::make_unique<Pose>()) {}

AnimationPlayer::~AnimationPlayer() = default;

Ref<AnimationClip> AnimationPlayer::GetClip(std::string_view name) const {
  // The default clip is tried first; without one, an empty name gives the first in the list.
  if (clip && (name.empty() || clip->name == name)) return clip;
  const auto found = std::ranges::find_if(clips, [&](const auto& each) { return name.empty() || each->name == name; });
  return found == clips.end() ? nullptr : *found;
}

bool AnimationPlayer::Play(std::string_view name) {
  const Ref<AnimationClip> wanted = GetClip(name);
  if (!wanted) return false;
  current_ = wanted;
  playing_ = fresh_ = true;
  SetTime(0);
  return true;
}

// The name is held by value because the wait outlives the call. Being disabled, stopped or
// switched to another clip also ends it, though with an empty name another clip keeps it waiting.
Task<> AnimationPlayer::PlayToEnd(std::string name) {
  if (!Play(name)) co_return;
  co_await Until([this, name] { return !IsActiveAndEnabled() || !IsPlaying(name); });
}

// Stopped, it leaves what it played where it stands, on its way nowhere.
void AnimationPlayer::Stop() {
  playing_ = false;
  pose_->ForgetWhereItRests();
}

bool AnimationPlayer::IsPlaying(std::string_view name) const {
  return playing_ && (name.empty() || current_->name == name);
}

void AnimationPlayer::SetTime(float seconds) {
  time_ = seconds;
  ApplyPose();
}

void AnimationPlayer::Advance(float seconds) {
  if (!playing_) return;
  // Holds on to the clip, since a receiver may start another while this one's events are being
  // sent.
  const Ref<AnimationClip> played = current_;
  // On the first step the span begins just below the start time, or an event at 0 would be left
  // out.
  const float from = std::exchange(fresh_, false) ? std::nextafter(time_, -1.0f) : time_;
  const float to = time_ + seconds * speed;
  // Settled before the events go out, so a receiver that calls Play is not overruled afterwards.
  // Played backwards, an unlooped clip ends on reaching 0.
  playing_ = played->loop || (speed < 0 ? to > 0 : to < played->length);
  SetTime(to);
  // Played out, it is advanced no more, and what it shrank back stands at its size.
  if (!playing_) pose_->ForgetWhereItRests();
  played->SendEvents(*Owner(), from, to);
}

void AnimationPlayer::Rehearse(int momentsASecond, const std::function<void()>& seen) {
  if (!current_) return;
  // The walk overwrites the time, so it is kept here and posed again at the end.
  const float stood = time_;
  WalkTheMoments(current_->length, momentsASecond, [&](float time) {
    time_ = time;
    ApplyPose();
    seen();
  });
  SetTime(stood);
}

void AnimationPlayer::OnEnabled() {
  players.Add(this);
  if (playAutomatically && clip && !playing_) Play();
}

void AnimationPlayer::OnDisabled() { Stop(); }

void AnimationPlayer::ApplyPose() {
  if (!current_) return;
  pose_->Add(Owner(), current_, current_->Wrap(time_));
  pose_->Commit(0, 0, true);
}
