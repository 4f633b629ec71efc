// One playing of a clip. It keeps its own time, and is heard when the device is open and has room for it.
#pragma once

#include "engine/audio/audio_clip.h"

class Voice {
 public:
  struct Settings {
    float gain = 1;
    float pitch = 1;
    bool loop = false;
    bool paused = false;
  };

  static bool OpenDevice();
  static void CloseDevice();
  static void SuspendDevice(bool suspended);

  Voice(Ref<AudioClip> clip, float gainScale);
  Voice(const Voice&) = delete;
  Voice& operator=(const Voice&) = delete;
  ~Voice();

  void Apply(const Settings& settings);
  void Advance(float seconds);
  bool HasEnded() const;
  float Time() const { return time_; }

 private:
  bool IsHeard() const;

  Ref<AudioClip> clip_;
  float gainScale_;
  Settings settings_{.paused = true};
  float time_ = 0;
  unsigned source_ = 0;
  int deviceGeneration_ = 0;
};
