// A switch for each version of the game, by platform.
#pragma once

#include "engine/core/fields.h"

struct Setting {
  std::string version;
  bool active = false;
  FIELDS(version, active)
};

struct SettingWrapper {
  std::vector<Setting> ios;
  std::vector<Setting> android;
  FIELDS(ios, android)
};
