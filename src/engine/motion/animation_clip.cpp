#include "engine/motion/animation_clip.h"

#include "engine/core/not_built.h"

void AnimationTrack::Parse() { NOT_BUILT(); }

auto AnimationTrack::Sample(float time) const -> Vec4 {
  NOT_BUILT();
  return {};
}

void AnimationClip::OnLoaded() { NOT_BUILT(); }
