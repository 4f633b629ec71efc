// Turns the mixer's music and effects on and off, following the player's switches. Reached as G::gameSettings.
#pragma once

#include "engine/scene/component.h"

class GameSettings : public Component {
 public:
  static constexpr std::string_view MusicVolumeMixerKey = "MusicVolume";
  static constexpr std::string_view SoundVolumeMixerKey = "SoundEffectsVolume";

  void DoInitialize();
  void SetMusicMixer(bool state);
  void SetSoundMixer(bool state);
  bool IsMusicOn() const;
  bool IsSoundOn() const;
  void ToggleMusic();
  void ToggleSound();

  static float DecibelsForPercentage(float percentage);
};
