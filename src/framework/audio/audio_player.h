// Plays the game's sound effects, once or as keyed loops, and its lobby and level music. Reached as G::audioPlayer.
#pragma once

#include <map>

#include "engine/scene/component.h"
#include "framework/audio/audio_type.h"

class AudioClip;
class AudioSource;
enum class StationType : int32_t;

// A negative volume or pitch means 1. A sound without a clip plays nothing.
class AudioPlayer : public Component {
 public:
  void Init() {}

  void PlayClip(AudioType type, float overrideVolume = -1, float overridePitch = -1);
  void PlayClip(const std::string& key, float overrideVolume = -1, float overridePitch = -1);
  void PlayClip(const Ref<AudioClip>& clip, float overrideVolume = -1, float overridePitch = -1);
  void PlayOneShot(AudioType type, float overrideVolume = -1, float overridePitch = -1) {
    PlayClip(type, overrideVolume, overridePitch);
  }
  // One of them, at random.
  void PlayOneShot(const std::vector<AudioType>& types, float overrideVolume = -1, float overridePitch = -1);

  // Nothing happens while a loop is playing under the same hash.
  void PlayLooping(AudioType type, int hash, float overrideVolume = -1, float overridePitch = -1);
  void PlayLooping(const std::vector<AudioType>& types, int hash, float overrideVolume = -1, float overridePitch = -1);
  bool IsLooping(int hash) const;
  void StopLooping(int key);

  // The event spa brings its own music; otherwise the default plays.
  void SetLobbyBgm(bool isTls, Ref<AudioClip> bgm = nullptr);
  void SetGameplayBgm(bool isTls, Ref<AudioClip> bgm = nullptr);
  // Reads the music that SetGameplayBgm would play, so that the frame that starts it only starts it.
  void PrepareGameplayBgm(bool isTls, Ref<AudioClip> bgm = nullptr) const;
  void StopLobbyBgm();
  void StopGameplayBgm();

  // A chain of checkouts climbs through the sounds of one set.
  void ReRollCashRegisterAudioPool();
  void PlayCashRegisterAudio(int combo);
  void PlayGiveComboReward() { PlayClip(AudioType::SFX_Combox4); }

  // Empty for a station that finishes in silence.
  static std::vector<AudioType> GetAudioStationComplete(StationType type);
  // AudioType_Count for a station that hands out nothing.
  static AudioType GetAudioItemStationCollected(StationType type);

  // Around full-screen adverts.
  void PauseAudio();
  void ResumeAudio();

 private:
  Ref<AudioSource> AddEffectSource(const Ref<AudioClip>& clip, float overrideVolume, float overridePitch);
  static Task<> DestroyAfter(Ref<AudioSource> source, float seconds);

  Ref<AudioSource> lobbyBgm;
  Ref<AudioSource> gameplayBgm;
  Ref<AudioClip> lobbyBgmDefault;
  Ref<AudioClip> gameplayBgmDefault;
  FIELDS(lobbyBgm, gameplayBgm, lobbyBgmDefault, gameplayBgmDefault)

  std::map<int, Ref<AudioSource>> loopingAudioSources;
  std::vector<AudioType> cashRegisterAudioArr;
};
