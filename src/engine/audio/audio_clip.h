// A sound, decoded from a 16-bit PCM WAV file.
#pragma once

#include "engine/content/asset.h"

class AudioClip : public Asset {
 public:
  // Throws on anything but a whole mono or stereo 16-bit PCM file.
  static Ref<AudioClip> FromWav(std::string_view bytes);
  AudioClip() = default;
  // Reads its entry when it is first played or measured, since the start loads every sound of the game and most are
  // heard long after, if at all. A damaged entry is logged then, and sounds as silence.
  explicit AudioClip(EntryReader read);

  // Reads and decodes the entry now, where a loading screen can spare the time, rather than in the frame that first
  // plays it: a piece of music takes milliseconds.
  void Prepare() const { Read(); }
  // Whether its entry turned out damaged as it was read, or was no sound: it sounds as silence.
  bool Damaged() const { return Read().damaged_; }
  float Length() const;  // Seconds.
  int Channels() const { return Read().channels_; }
  int SampleRate() const { return Read().sampleRate_; }
  const std::vector<int16_t>& Samples() const { return Read().samples_; }

 private:
  const AudioClip& Read() const;
  void Decode(std::string_view bytes);

  mutable EntryReader read_;
  int channels_ = 1;
  int sampleRate_ = 44100;
  std::vector<int16_t> samples_;
  bool damaged_ = false;
};
