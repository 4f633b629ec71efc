// Records that the framework offers to a game: a description of its build, and a sample design table row.
#pragma once

#include "engine/core/fields.h"

struct ZoqBuildInfo {
  std::string mainVersion;
  std::string buildVersion;
  std::string environment;
  std::vector<std::string> changelogs;
  std::string notes;
  FIELDS(mainVersion, buildVersion, environment, changelogs, notes)
};

struct ExampleDB {
  int32_t id = 0;
  int32_t baseEarning = 0;
  FIELDS(id, baseEarning)
};
