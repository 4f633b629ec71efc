#include "framework/audio/game_settings.h"

#include "engine/core/not_built.h"

void GameSettings::DoInitialize() { NOT_BUILT(); }

void GameSettings::SetMusicMixer(bool state) { NOT_BUILT(); }

void GameSettings::SetSoundMixer(bool state) { NOT_BUILT(); }

bool GameSettings::IsMusicOn() const {
  NOT_BUILT();
  return {};
}

bool GameSettings::IsSoundOn() const {
  NOT_BUILT();
  return {};
}

void GameSettings::ToggleMusic() { NOT_BUILT(); }

void GameSettings::ToggleSound() { NOT_BUILT(); }

float GameSettings::DecibelsForPercentage(float percentage) {
  NOT_BUILT();
  return {};
}
