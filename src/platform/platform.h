// Starts and stops everything that a phone would provide.
#pragma once

#include <filesystem>
#include <string>

namespace Platform {

// Never leaves the process: the embedded server answers it.
inline constexpr std::string_view kEmbeddedServerUrl = "http://embedded.localhost:12500";

struct Options {
  std::filesystem::path dataFolder;    // Empty for the user's own data folder.
  std::filesystem::path settingsFile;  // Laid over the default settings. May be empty.
  std::string serverUrl;               // "http://host:port", or empty for the embedded server.
};

// $XDG_DATA_HOME/talvenia-spa.
std::filesystem::path UserDataFolder();

// Throws when the data folder or a settings file cannot be used.
void Boot(Options options);
// Drops the running web requests, closes the preferences and forgets the settings. The engine's shutdown calls it.
void Shutdown();

// Where the preferences and the downloads are kept. Without a Boot, a scratch folder that Shutdown removes.
const std::filesystem::path& DataFolder();
// Without a closing slash. Every host that the settings leave empty stands for this one.
const std::string& ServerUrl();
inline bool UsesEmbeddedServer() { return ServerUrl() == kEmbeddedServerUrl; }

}  // namespace Platform
