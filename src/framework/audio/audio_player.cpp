#include "framework/audio/audio_player.h"

#include "engine/core/not_built.h"

void AudioPlayer::PlayClip(AudioType type, float overrideVolume, float overridePitch) { NOT_BUILT(); }

void AudioPlayer::PlayClip(const std::string& key, float overrideVolume, float overridePitch) { NOT_BUILT(); }

void AudioPlayer::PlayClip(const Ref<AudioClip>& clip, float overrideVolume, float overridePitch) { NOT_BUILT(); }

void AudioPlayer::PlayOneShot(const std::vector<AudioType>& types, float overrideVolume, float overridePitch) {
  NOT_BUILT();
}

void AudioPlayer::PlayLooping(AudioType type, int hash, float overrideVolume, float overridePitch) { NOT_BUILT(); }

void AudioPlayer::PlayLooping(const std::vector<AudioType>& types, int hash, float overrideVolume,
                              float overridePitch) {
  NOT_BUILT();
}

bool AudioPlayer::IsLooping(int hash) const {
  NOT_BUILT();
  return {};
}

void AudioPlayer::StopLooping(int key) { NOT_BUILT(); }

void AudioPlayer::SetLobbyBgm(bool isTls, Ref<AudioClip> bgm) { NOT_BUILT(); }

void AudioPlayer::SetGameplayBgm(bool isTls, Ref<AudioClip> bgm) { NOT_BUILT(); }

void AudioPlayer::StopLobbyBgm() { NOT_BUILT(); }

void AudioPlayer::StopGameplayBgm() { NOT_BUILT(); }

void AudioPlayer::ReRollCashRegisterAudioPool() { NOT_BUILT(); }

void AudioPlayer::PlayCashRegisterAudio(int combo) { NOT_BUILT(); }

auto AudioPlayer::GetAudioStationComplete(StationType type) -> std::vector<AudioType> {
  NOT_BUILT();
  return {};
}

auto AudioPlayer::GetAudioItemStationCollected(StationType type) -> AudioType {
  NOT_BUILT();
  return {};
}

void AudioPlayer::PauseAudio() { NOT_BUILT(); }

void AudioPlayer::ResumeAudio() { NOT_BUILT(); }

auto AudioPlayer::AddEffectSource(const Ref<AudioClip>& clip, float overrideVolume, float overridePitch)
    -> Ref<AudioSource> {
  NOT_BUILT();
  return {};
}
