// A user of the game server, as the social operations return it.
#pragma once

#include <optional>
#include <string>

struct ApiUser {
  std::string id;
  std::string metadata;  // A UserMetadata as JSON.
};

struct AccountUserData {
  std::string Metadata() const { return nk ? nk->metadata : ""; }

  std::optional<ApiUser> nk;  // Absent after a failed request.
};
