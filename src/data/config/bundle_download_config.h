// Remote settings of which bundles are downloaded from which level on.
#pragma once

#include "engine/core/fields.h"

struct BundleGroup {
  int32_t levelTrigger = 0;
  std::vector<std::string> bundleNames;
  FIELDS(levelTrigger, bundleNames)
};

struct BundleDownloadConfig {
  std::vector<BundleGroup> bundleGroups;
  FIELDS(bundleGroups)

  static BundleDownloadConfig GetDefault();
};
