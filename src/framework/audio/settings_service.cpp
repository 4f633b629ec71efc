#include "framework/audio/settings_service.h"

#include "engine/core/not_built.h"

bool SettingsService::IsMusicEnabled() const {
  NOT_BUILT();
  return {};
}

bool SettingsService::IsSoundEnabled() const {
  NOT_BUILT();
  return {};
}

bool SettingsService::ToggleMusic() {
  NOT_BUILT();
  return {};
}

bool SettingsService::ToggleSound() {
  NOT_BUILT();
  return {};
}
