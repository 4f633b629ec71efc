// The version of this build and of the content that goes with it.
#pragma once

#include <string>

namespace GameVersion {
inline const std::string bundleVersion = "2.5.0.6.0";
}  // namespace GameVersion
