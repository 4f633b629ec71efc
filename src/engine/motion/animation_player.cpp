#include "engine/motion/animation_player.h"

class Pose {};
#include "engine/core/not_built.h"

AnimationPlayer::AnimationPlayer() { NOT_BUILT(); }

AnimationPlayer::~AnimationPlayer() { NOT_BUILT(); }

auto AnimationPlayer::GetClip(std::string_view name) const -> Ref<AnimationClip> {
  NOT_BUILT();
  return {};
}

bool AnimationPlayer::Play(std::string_view name) {
  NOT_BUILT();
  return {};
}

Task<> AnimationPlayer::PlayToEnd(std::string name) {
  NOT_BUILT();
  return {};
}

void AnimationPlayer::Stop() { NOT_BUILT(); }

bool AnimationPlayer::IsPlaying(std::string_view name) const {
  NOT_BUILT();
  return {};
}

void AnimationPlayer::SetTime(float seconds) { NOT_BUILT(); }

void AnimationPlayer::Advance(float seconds) { NOT_BUILT(); }

void AnimationPlayer::OnEnabled() { NOT_BUILT(); }

void AnimationPlayer::OnDisabled() { NOT_BUILT(); }

void AnimationPlayer::ApplyPose() { NOT_BUILT(); }
