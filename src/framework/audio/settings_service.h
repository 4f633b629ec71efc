// The player's music and effects switches, kept in the save record. Reached as G::settingsService.
#pragma once

class SettingsService {
 public:
  bool IsMusicEnabled() const;
  bool IsSoundEnabled() const;
  // These return the new state. The next autosave stores it.
  bool ToggleMusic();
  bool ToggleSound();
};
