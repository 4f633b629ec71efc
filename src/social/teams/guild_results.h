// The shapes of the answers a club service gives about joining and creating a club. Nothing in the game builds or
// reads them yet; they are kept so that a connection to such a service has its records ready.
#pragma once

#include <string>

#include "engine/core/fields.h"

struct GuildJoinData {
  int32_t guildID = 0;
  std::string playerID;
  int32_t playerValue = 0;
  FIELDS(guildID, playerID, playerValue)
};

struct CreateGuildResult {
  bool success = false;
  int32_t guildID = 0;
  std::string errorCode;
  std::string errorMessage;
  FIELDS(success, guildID, errorCode, errorMessage)
};

// The service spells these field names this way, and sends this club id as text, unlike the other two records.
struct GuildJoinResult {
  bool success = false;
  std::string guildID;
  std::string erroCode;
  std::string erroMessage;
  FIELDS(success, guildID, erroCode, erroMessage)
};

struct GuildListData {
  FIELDS()
};
