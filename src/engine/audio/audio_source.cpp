#include "engine/audio/audio_source.h"

class Voice {};
#include "engine/core/not_built.h"

AudioSource::AudioSource() { NOT_BUILT(); }

AudioSource::~AudioSource() { NOT_BUILT(); }

void AudioSource::Play() { NOT_BUILT(); }

void AudioSource::PlayOneShot(Ref<AudioClip> sound, float volumeScale) { NOT_BUILT(); }

void AudioSource::Stop() { NOT_BUILT(); }

void AudioSource::Pause() { NOT_BUILT(); }

void AudioSource::UnPause() { NOT_BUILT(); }

bool AudioSource::IsPlaying() const {
  NOT_BUILT();
  return {};
}

float AudioSource::Time() const {
  NOT_BUILT();
  return {};
}

void AudioSource::Advance(float seconds) { NOT_BUILT(); }

void AudioSource::OnEnabled() { NOT_BUILT(); }

void AudioSource::OnDisabled() { NOT_BUILT(); }

void AudioSource::Sync(Voice& voice, bool loops) const { NOT_BUILT(); }
