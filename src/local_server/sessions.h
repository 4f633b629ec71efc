// Issues and checks the tokens of both services. Only their digests are stored.
#pragma once

#include "local_server/context.h"

namespace local_server {

// The answer to a token of a running session that has run out: the game renews its session and asks again.
struct ExpiredToken : ApiError {
  ExpiredToken() : ApiError(HttpStatus::kUnauthorized, "The session has expired") {}
};

class Sessions {
 public:
  enum Service { kGameServer, kLiveOps };

  struct Session {
    std::string id;  // one for each sign-in, whatever its refreshes
    std::string subject;
  };

  explicit Sessions(Context& context);

  api::SessionTokens Start(Service service, const std::string& subject);
  // Refuses anything but the bearer of a running auth token.
  Session Authorize(Service service, std::string_view authorization);
  bool Exists(const std::string& sessionId);
  void EndAllOf(const std::string& subject);

 private:
  api::SessionTokens Refresh(const Caller&, const api::RefreshSession& call);
  void Logout(const Caller&, const api::Logout& call);

  std::string IssueAuthToken(const Session& session);

  Context& context_;
};

}  // namespace local_server
