// The volumes of the two groups that sources play through, and the link to the sound device.
#pragma once

#include "engine/core/fields.h"

ENUM(MixerGroup, None, Music, SoundEffects);

namespace AudioMixer {

inline constexpr float kSilentDecibels = -80;

// The parameters are "MusicVolume" and "SoundEffectsVolume", in decibels. False for any other name.
bool SetFloat(std::string_view parameter, float decibels);
std::optional<float> GetFloat(std::string_view parameter);
float Gain(MixerGroup group);

// The host opens the device. Without one, sources keep time and play silently.
bool OpenDevice();
void CloseDevice();
// Holds all sound while the game is in the background.
void SetSuspended(bool suspended);

}  // namespace AudioMixer
