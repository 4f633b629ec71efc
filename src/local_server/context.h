// What all of the server's services share, and the checks that they all make.
#pragma once

#include "local_server/router.h"
#include "local_server/server_content.h"
#include "platform/connection/calls.h"
#include "platform/storage/database.h"

namespace local_server {

inline constexpr int64_t kSecondsPerDay = 24 * 60 * 60;

struct Context {
  Database db;
  ServerContent content;
  std::function<int64_t()> unixMilliseconds;
  Sockets sockets;
  Router router;

  int64_t Now() const { return unixMilliseconds() / 1000; }
  // "yyyy-MM-ddTHH:mm:ssZ", which sorts as the times do.
  std::string NowText() const;
};

// Refuses the call unless the condition holds.
void Require(bool condition, int status, const char* otherwise);
// Requests name their sender, who may be left out but must not be somebody else.
void RequireSelf(const Caller& caller, const std::string& namedUserId);
void RequireLength(std::string_view text, size_t least, size_t most);

// A limit of 0 asks for a full page.
int PageSize(int limit);
// A cursor's number; 0 for the empty cursor.
int64_t ParseCursor(std::string_view cursor);

// A random id in the form of a UUID.
std::string NewId();

}  // namespace local_server
