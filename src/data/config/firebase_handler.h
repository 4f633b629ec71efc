// Brings the remote configuration into G::gameConfig: from the cache, then the server, else from the design database.
#pragma once

#include "engine/core/fields.h"
#include "engine/core/task.h"
#include "server/protocol/storage.pb.h"

class Main;
struct RequestHandle;

struct ConfigHeader {
  std::string configName;
  std::string configId;
  FIELDS(configName, configId)
};

// Lists the stored configurations, so that one already applied need not be downloaded.
struct OnlineConfigHeaders {
  std::vector<ConfigHeader> headers;
  FIELDS(headers)
};

struct SatoriExperiment {
  std::string val;  // The variant's configuration name, without the platform.
  std::string segmentName;
  std::string experimentName;
  FIELDS(val, segmentName, experimentName)
};

class FirebaseHandler {
 public:
  using Handle = std::shared_ptr<RequestHandle>;

  static constexpr char cachedGameConfigKey[] = "cachedGameConfig";
  static constexpr char configHeaderName[] = "onlineConfigHeader";

  // Applies the cached configuration.
  void Init(Ref<Main> main);
  // Ends when the configuration is settled. Anything missing or malformed counts as not downloaded.
  Task<> ParseOnlineConfig();
  Task<std::optional<gameServer::StorageData>> RequestOnlineConfig(Handle handle, std::string configName) const;
  // Fills configSegments, for the developer tools.
  Task<> RequestOnlineConfigs();

  std::vector<gameServer::StorageData> configSegments;
  std::string onlineConfigName;
  std::optional<OnlineConfigHeaders> onlineConfigHeaders;

 private:
  Task<bool> TryDownloadConfig();
  bool IsAlreadyApplied() const;
};
