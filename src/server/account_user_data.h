// A user of the game server, as the social operations return it.
#pragma once

#include <optional>

#include "platform/connection/records.h"

struct AccountUserData {
  std::string Metadata() const { return nk ? nk->metadata : ""; }

  std::optional<api::User> nk;  // Absent after a failed request.
};
