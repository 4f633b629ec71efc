// What the local server publishes, as the content build wrote it to server/server.json.
#pragma once

#include <filesystem>

#include "platform/connection/records.h"

namespace local_server {

// An event that runs for `durationSec` from `startSec` on, and again every `periodSec` (0: only once).
struct RepeatingEvent {
  std::string name;
  std::string value;
  int64_t startSec = 0;
  int64_t durationSec = 0;
  int64_t periodSec = 0;
  FIELDS(name, value, startSec, durationSec, periodSec)
};

// Players are spread evenly over the variants, and each stays with theirs.
struct Experiment {
  std::string name;
  std::vector<std::string> variants;
  FIELDS(name, variants)
};

struct RemoteConfig {
  std::string configName;
  std::string configId;
  std::string value;
  FIELDS(configName, configId, value)
};

// A club that the server keeps in being, so that a new player finds teams to join. Its members are the server's own
// accounts, which nobody can sign in to.
struct StandingClub {
  std::string name;
  std::string description;
  int32_t avatarId = 0;
  bool open = true;
  std::vector<std::string> members;  // The first leads the club.
  std::vector<int32_t> memberAvatars;
  FIELDS(name, description, avatarId, open, members, memberAvatars)
};

struct ServerContent {
  // Throws when the file is missing or damaged.
  static ServerContent Load(const std::filesystem::path& contentFolder);

  std::vector<RemoteConfig> configs;
  std::vector<RepeatingEvent> liveEvents;
  std::vector<Experiment> experiments;
  std::vector<api::NamedValue> flags;
  std::vector<StandingClub> clubs;
  // The names of the game's sets of bingo items, which the clubs' bingos hand out in turn.
  std::vector<std::string> bingoSets;
  // The JSON texts of a gameServer::TournamentConfig, Promos and ServerSettings.
  std::string tournaments = "{}";
  std::string promos = "{}";
  std::string settings = "{}";
  FIELDS(configs, liveEvents, experiments, flags, clubs, bingoSets, tournaments, promos, settings)
};

}  // namespace local_server
