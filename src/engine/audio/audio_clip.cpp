#include "engine/audio/audio_clip.h"

#include "engine/core/not_built.h"

auto AudioClip::FromWav(std::string_view bytes) -> Ref<AudioClip> {
  NOT_BUILT();
  return {};
}

float AudioClip::Length() const {
  NOT_BUILT();
  return {};
}
