// The hosts, ids and keys that come with the build: settings/default.json, with the player's file laid over it.
// Values may be secret, so none is ever logged.
#pragma once

#include <filesystem>
#include <string>

#include "engine/core/json.h"

namespace Settings {

// Throws when a file is missing or is not a JSON object. An empty path loads the defaults alone.
void Load(const std::filesystem::path& overrides);
void Clear();

// By a dotted path, such as "servers.Production.nakamaHttpKey". Null, or empty, when it is not set.
const Json& Find(std::string_view path);
std::string Text(std::string_view path);

}  // namespace Settings
