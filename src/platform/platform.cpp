/*
 * Brings up and takes down the services under the game, around three shared values: the data
 * folder, whether it is a scratch one, and the server's address. Boot settles the folder and the
 * settings first, since the databases and the address depend on them. Shutdown flushes the
 * analytics, closes the stores and puts the three values back, so that another Boot can follow.
 * Without a Boot, DataFolder makes a scratch folder when first asked.
 */
#include "platform/platform.h"

#include <cstdlib>

#include "engine/core/frame.h"
#include "platform/device.h"
#include "platform/sdk/analytics_sink.h"
#include "platform/sdk/social_network.h"
#include "platform/settings.h"
#include "platform/storage/database.h"
#include "platform/storage/preferences.h"
#include "platform/store/store.h"
#include "platform/web/url.h"
#include "platform/web/web_request.h"

namespace fs = std::filesystem;

namespace Platform {
namespace {

constexpr const char* kFolderName = "talvenia-spa";

fs::path dataFolder;
bool dataFolderIsScratch = false;
std::string serverUrl(kEmbeddedServerUrl);

const ResetHook kReset(Shutdown);

std::string OriginOf(const std::string& address) {
  const std::optional<Url> url = Url::Parse(address);
  if (!url) throw std::runtime_error("the server's address must look like http://host:port");
  return url->Origin();
}

}  // namespace

// A database that cannot open for want of room says only "disk I/O error" or "database or disk is full".
void OpenInDataFolder(const std::function<void()>& open) {
  try {
    open();
  } catch (const DatabaseError& error) {
    std::error_code unknown;
    // The error-code form keeps a failed query from replacing the database's own error; with 16
    // MiB or more free, that error goes on unchanged too.
    const fs::space_info space = fs::space(DataFolder(), unknown);
    if (unknown || space.available >= kRoomToStart) throw;
    throw NoRoomError(DataFolder(), space.available, error.what());
  }
}

NoRoomError::NoRoomError(fs::path folder, uintmax_t available, const std::string& cause)
    : std::runtime_error(
          fmt::format("{} has {} KB left, too little to open the save: {}", folder.string(), available / 1024, cause)),
      folder(std::move(folder)),
      available(available) {}

fs::path UserDataFolder() {
  // A variable that is set but empty counts as unset.
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return fs::path(data) / kFolderName;
  if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share" / kFolderName;
  throw std::runtime_error("there is no home folder to keep the game's data in");
}

void Boot(Options options) {
  if (dataFolderIsScratch) fs::remove_all(dataFolder);
  dataFolderIsScratch = false;
  // Made absolute, so that a later change of the working directory does not move it.
  dataFolder = fs::absolute(options.dataFolder.empty() ? UserDataFolder() : options.dataFolder);
  // True only when a folder was made, so one that exists keeps its permissions; a new one is open
  // to its owner alone.
  if (fs::create_directories(dataFolder)) fs::permissions(dataFolder, fs::perms::owner_all);

  Settings::Load(options.settingsFile);
  const std::string address = options.serverUrl.empty() ? Settings::Text("serverUrl") : options.serverUrl;
  serverUrl = address.empty() ? std::string(kEmbeddedServerUrl) : OriginOf(address);

  OpenInDataFolder([] {
    Preferences::Open(dataFolder / "preferences.db");
    Device::OpenStorage(dataFolder / "device.db");
    SocialNetworkSdk::OpenStorage();
    Store::OpenRecords();
  });
}

void Shutdown() {
  // With no folder chosen, a call of DataFolder() at this point would create a scratch one, only
  // for it to be removed below.
  if (!dataFolder.empty()) AnalyticsSink::Flush();
  Web::Shutdown();
  Store::CloseRecords();
  SocialNetworkSdk::CloseStorage();
  Device::CloseStorage();
  Preferences::Close();
  Settings::Clear();
  serverUrl = kEmbeddedServerUrl;

  std::error_code ignored;
  if (std::exchange(dataFolderIsScratch, false)) fs::remove_all(dataFolder, ignored);
  dataFolder.clear();
}

const fs::path& DataFolder() {
  if (dataFolder.empty()) {
    // mkdtemp replaces the six X's inside the string itself, hence the writable copy.
    std::string pattern = fs::temp_directory_path() / "talvenia-spa-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a scratch folder");
    dataFolder = pattern;
    dataFolderIsScratch = true;
  }
  return dataFolder;
}

const std::string& ServerUrl() { return serverUrl; }

}  // namespace Platform
