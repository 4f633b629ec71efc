// A sign-in with the game server or the live-ops service. Clients renew it in place, so it is shared by pointer.
#pragma once

#include <memory>
#include <string>

#include "engine/core/date_time.h"
#include "platform/connection/records.h"

class ServerSession {
 public:
  // Null when a token is empty or damaged. Whether the server still honours them shows at the next call.
  static std::shared_ptr<ServerSession> Restore(const std::string& authToken, const std::string& refreshToken);

  // Throws ConnectionError on a damaged token.
  explicit ServerSession(api::SessionTokens tokens);

  // Secrets: never log them.
  const std::string& AuthToken() const { return tokens_.authToken; }
  const std::string& RefreshToken() const { return tokens_.refreshToken; }

  // The user id with the game server, the identity id with the live-ops service.
  const std::string& UserId() const { return userId_; }

  bool HasExpired(DateTime utc) const { return utc >= expiry_; }
  DateTime Expiry() const { return expiry_; }
  bool IsExpired() const;
  bool IsRefreshExpired() const;

 private:
  api::SessionTokens tokens_;
  std::string userId_;
  DateTime expiry_;
  DateTime refreshExpiry_;
};

using ServerSessionPtr = std::shared_ptr<ServerSession>;
