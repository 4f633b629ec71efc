/*
 * Holds one decibel level for music and one for effects, set and read by parameter name, and turns
 * them into the linear factor that a source multiplies into its volume. The device calls pass
 * straight on to Voice.
 */
#include "engine/audio/audio_mixer.h"

#include "engine/audio/voice.h"
#include "engine/core/frame.h"

namespace {

float musicDecibels = 0, effectsDecibels = 0;
const ResetHook kReset = ResetHook::For(musicDecibels, effectsDecibels);

float* FindParameter(std::string_view name) {
  if (name == "MusicVolume") return &musicDecibels;
  return name == "SoundEffectsVolume" ? &effectsDecibels : nullptr;
}

}  // namespace

namespace AudioMixer {

bool SetFloat(std::string_view parameter, float decibels) {
  float* value = FindParameter(parameter);
  if (value) *value = decibels;
  return value != nullptr;
}

std::optional<float> GetFloat(std::string_view parameter) {
  const float* value = FindParameter(parameter);
  return value ? std::optional(*value) : std::nullopt;
}

float Gain(MixerGroup group) {
  if (group == MixerGroup::None) return 1;
  const float decibels = group == MixerGroup::Music ? musicDecibels : effectsDecibels;
  // -20 dB gives 0.1 and 0 dB gives 1. At the silent level the formula would still leave 0.0001,
  // so that level and anything below it is cut to zero.
  return decibels <= kSilentDecibels ? 0 : std::pow(10.0f, decibels / 20);
}

bool OpenDevice() { return Voice::OpenDevice(); }

void CloseDevice() { Voice::CloseDevice(); }

void SetSuspended(bool suspended) { Voice::SuspendDevice(suspended); }

}  // namespace AudioMixer
