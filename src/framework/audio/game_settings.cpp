/*
 * Applies the player's switches to the mixer as volumes in decibels. The settings service holds
 * the state, and this class only passes it on.
 */
#include "framework/audio/game_settings.h"

#include "app/g.h"
#include "engine/audio/audio_mixer.h"
#include "engine/core/class_registry.h"
#include "framework/audio/settings_service.h"

REGISTER_CLASS(GameSettings, Component);

// Needs the settings service and the save record in place, since both switches are read at once.
void GameSettings::DoInitialize() {
  SetSoundMixer(IsSoundOn());
  SetMusicMixer(IsMusicOn());
}

void GameSettings::SetMusicMixer(bool state) {
  AudioMixer::SetFloat(MusicVolumeMixerKey, DecibelsForPercentage(state ? 1 : 0));
}

void GameSettings::SetSoundMixer(bool state) {
  AudioMixer::SetFloat(SoundVolumeMixerKey, DecibelsForPercentage(state ? 1 : 0));
}

bool GameSettings::IsMusicOn() const { return G::settingsService->IsMusicEnabled(); }

bool GameSettings::IsSoundOn() const { return G::settingsService->IsSoundEnabled(); }

void GameSettings::ToggleMusic() { SetMusicMixer(G::settingsService->ToggleMusic()); }

void GameSettings::ToggleSound() { SetSoundMixer(G::settingsService->ToggleSound()); }

float GameSettings::DecibelsForPercentage(float percentage) {
  constexpr float kSilence = 0.0001f;
  // Full volume, 1, gives 0 dB. Zero is raised to 0.0001 and gives -80 dB, as its logarithm would
  // be minus infinity.
  return 20 * std::log10(std::max(percentage, kSilence));
}
