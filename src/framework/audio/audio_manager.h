// The framework's own music and effects, with switches of their own, a small clip cache and stepwise fades.
// Reached as Zoq::Audio(). The game's sounds go through AudioPlayer instead.
#pragma once

#include <map>

#include "engine/scene/component.h"

class AudioClip;
class AudioSource;

ENUM(GameAudioType, BGM, SFX);

struct AudioSetting {
  bool BGMEnabled = true;
  bool SFXEnabled = true;
  FIELDS(BGMEnabled, SFXEnabled)
};

class AudioManager {
 public:
  static constexpr size_t SFX_CACHE_COUNT = 15;

  // The carrier's object holds the audio sources.
  void Init(Ref<Component> inCarrier);

  bool IsAudioEnabled(GameAudioType type) const;
  // These two store the setting at once.
  void SetAudio(bool val, GameAudioType type);
  void ToggleAudio();

  // A cached effect, or loaded music; else null.
  Ref<AudioClip> GetAudioClip(const std::string& name, GameAudioType type) const;
  // The built-in clip "Audio/<path>".
  static Ref<AudioClip> GetAudioClip(const std::string& path);
  // These two leave the clip in currentBGMClip.
  Task<> GetAudioClipAsync(std::string path);
  Task<> GetAudioClipBundleAsync(std::string fileName);
  Task<> LoadAudio(std::string name, std::string path, GameAudioType type);

  // The duration is that of each of a fade's ten steps.
  Task<> PlayBGM(std::string name, std::string path, float fadeDuration);
  void PauseBGM();
  void ResumeBGM();
  void StopBGM();

  void PlaySFX(const std::string& name, const std::string& path);
  // False when the effect is not cached.
  bool StopSFX(const std::string& name);

  void UnloadAll();
  // Drops the manager's hold on the clip.
  void UnloadAudio(Ref<AudioClip> clip);
  void UnloadAudioBGM(const std::string& bgmName) { UnloadAudio(currentBGMClip); }

  Ref<AudioClip> currentBGMClip;

 private:
  Ref<AudioSource> GetAudioSource(GameAudioType type) const;
  Ref<AudioSource> IdleEffectSource();
  void EvictStalestEffect();
  void SaveSetting() const;
  void PlayNewBgm(Ref<AudioSource> bgm, float duration);
  Routine FadeInBGM(float duration);
  Routine FadeOutBGM(Ref<AudioSource> bgm, float duration);

  // The carrier's object, not the carrier, which owns this manager: destroying the object lets the carrier go.
  Ref<SceneObject> carrier;
  AudioSetting setting;

  std::map<std::string, Ref<AudioSource>> bgmList;
  Ref<AudioSource> currentBGM;
  std::string currentBGMName;
  Routine routine;

  std::vector<Ref<AudioSource>> sfxList;
  std::map<std::string, Ref<AudioClip>> sfxCache;
  std::map<std::string, int64_t> sfxUseIndex;  // When each was last played, by count.
  int64_t currentSfxindex = 0;
};
