#include "engine/audio/audio_mixer.h"

#include "engine/core/not_built.h"

bool AudioMixer::SetFloat(std::string_view parameter, float decibels) {
  NOT_BUILT();
  return {};
}

auto AudioMixer::GetFloat(std::string_view parameter) -> std::optional<float> {
  NOT_BUILT();
  return {};
}

float AudioMixer::Gain(MixerGroup group) {
  NOT_BUILT();
  return {};
}

bool AudioMixer::OpenDevice() {
  NOT_BUILT();
  return {};
}

void AudioMixer::CloseDevice() { NOT_BUILT(); }

void AudioMixer::SetSuspended(bool suspended) { NOT_BUILT(); }
