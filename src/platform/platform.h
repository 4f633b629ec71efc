// Starts and stops everything that a phone would provide.
#pragma once

#include <filesystem>
#include <functional>
#include <stdexcept>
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

// The stores of the data folder could not be opened, and its disk has next to no room left: freeing some is the cure.
struct NoRoomError : std::runtime_error {
  NoRoomError(std::filesystem::path folder, uintmax_t available, const std::string& cause);
  std::filesystem::path folder;
  uintmax_t available;  // In bytes.
};
// Room that the stores need beside them to open and to keep a few saves.
inline constexpr uintmax_t kRoomToStart = 16u << 20;

// Throws when the data folder or a settings file cannot be used, NoRoomError when it is full.
void Boot(Options options);
// Runs what opens a database of the data folder: a failure where the disk has next to no room left throws NoRoomError.
void OpenInDataFolder(const std::function<void()>& open);
// Drops the running web requests, closes the preferences and forgets the settings. The engine's shutdown calls it.
void Shutdown();

// Where the preferences and the downloads are kept. Without a Boot, a scratch folder that Shutdown removes.
const std::filesystem::path& DataFolder();
// Without a closing slash. Every host that the settings leave empty stands for this one.
const std::string& ServerUrl();
inline bool UsesEmbeddedServer() { return ServerUrl() == kEmbeddedServerUrl; }

}  // namespace Platform
