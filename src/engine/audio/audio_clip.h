// A sound, decoded from a 16-bit PCM WAV file.
#pragma once

#include "engine/content/asset.h"

class AudioClip : public Asset {
 public:
  // Throws on anything but a whole mono or stereo 16-bit PCM file.
  static Ref<AudioClip> FromWav(std::string_view bytes);

  float Length() const;  // Seconds.

  int channels = 1;
  int sampleRate = 44100;
  std::vector<int16_t> samples;
};
