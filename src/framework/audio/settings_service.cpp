/*
 * Reads and flips the levels in the save record, where anything above 0 is on.
 */
#include "framework/audio/settings_service.h"

#include "app/g.h"
#include "data/save/user_data.h"

// A level of 0.4 becomes 0, and the next toggle gives 1.
static bool Toggle(float& level) {
  level = level > 0 ? 0 : 1;
  return level > 0;
}

bool SettingsService::IsMusicEnabled() const { return G::userData->Settings.Music > 0; }

bool SettingsService::IsSoundEnabled() const { return G::userData->Settings.Effects > 0; }

bool SettingsService::ToggleMusic() { return Toggle(G::userData->Settings.Music); }

bool SettingsService::ToggleSound() { return Toggle(G::userData->Settings.Effects); }
