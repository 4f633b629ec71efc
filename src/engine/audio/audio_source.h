// Plays a clip, and any number of one-shots over it. Sound runs on real time and stops with its object.
#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/scene/component.h"

class Voice;

class AudioSource : public Component {
 public:
  AudioSource();
  ~AudioSource() override;

  OptionalRef<AudioClip> clip;
  MixerGroup group = MixerGroup::None;
  float volume = 1;
  float pitch = 1;
  bool loop = false;
  bool mute = false;
  bool playOnEnable = false;
  FIELDS(clip, group, volume, pitch, loop, mute, playOnEnable)

  void Play();  // From the start, also when paused.
  void PlayOneShot(Ref<AudioClip> sound, float volumeScale = 1);
  void Stop();
  void Pause();
  void UnPause();
  bool IsPlaying() const;
  float Time() const;  // Seconds into the clip.
  void Advance(float seconds);

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  void Sync(Voice& voice, bool loops) const;

  std::unique_ptr<Voice> main_;
  std::vector<std::unique_ptr<Voice>> oneShots_;
  bool paused_ = false;
};
