// Carries the outcome of game-server operations. Once it has failed, further operations on it return at once.
#pragma once

#include <memory>
#include <string>

#include "engine/core/fields.h"

ENUM(SocialStatusCode, Success, Error, GuildLeave_OnlyMemberLeft, GuildLeave_NoOtherAdmin, GuildLeave_CannotChangeRole,
     GuildMemberAccept_PlayerJoinedOtherClub, GuildMemberAccept_CurrentGuildFull,
     GuildMemberAccept_PlayerAlreadyAccepted, GuildMemberAccept_PlayerAlreadyRejected,
     GuildMemberPromote_MaxedAdminCount, GuildMemberJoin_LevelNotMeetRequirement, GuildMemberJoin_CurrentGuildFull,
     GuildCreate_AlreadyInClub, Guild_NotFound, Guild_Full, Guild_NotJoinedAny, Account_FacebookAlreadyLinked);

struct RequestHandle {
  static std::shared_ptr<RequestHandle> New() { return std::make_shared<RequestHandle>(); }
  bool Succeeded() const { return code == SocialStatusCode::Success; }
  bool Failed() const { return code == SocialStatusCode::Error; }
  void Fail() { code = SocialStatusCode::Error; }

  SocialStatusCode code = SocialStatusCode::Success;
  bool notFound = false;  // Set with Error by a storage read that the server answered with no object.
  // Of the first call that failed: whether the server refused it, rather than not being reached, and what was said.
  bool refused = false;
  std::string error;
};

using RequestHandlePtr = std::shared_ptr<RequestHandle>;
