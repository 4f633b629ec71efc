/*
 * Reads the user id and the expiry times out of the tokens themselves, without asking the server.
 * Expiry is judged here by the device's clock.
 */
#include "platform/connection/server_session.h"

#include <charconv>

#include "platform/connection/wire.h"

namespace {

struct Claims {
  std::string subject;
  DateTime expiry;
};

// A token reads "<expiry in Unix seconds>.<subject>.<secret>".
Claims ReadToken(const std::string& token) {
  int64_t expiry = 0;
  const size_t firstDot = token.find('.');
  const size_t lastDot = token.rfind('.');
  // The positions are equal when there is one dot or none, and this is checked before firstDot is
  // used as an offset.
  if (firstDot == lastDot || std::from_chars(token.data(), token.data() + firstDot, expiry).ec != std::errc()) {
    throw ConnectionError("The session token is damaged");
  }
  // In "170.u1.x" the dots are at 3 and 6, so the subject is the 2 characters from 4, "u1". A
  // subject may itself contain dots.
  return {token.substr(firstDot + 1, lastDot - firstDot - 1), DateTime::FromUnixSeconds(expiry)};
}

}  // namespace

ServerSessionPtr ServerSession::Restore(const std::string& authToken, const std::string& refreshToken) {
  try {
    return std::make_shared<ServerSession>(api::SessionTokens{authToken, refreshToken});
  } catch (const ConnectionError&) {
    return nullptr;
  }
}

ServerSession::ServerSession(api::SessionTokens tokens) : tokens_(std::move(tokens)) {
  const Claims claims = ReadToken(tokens_.authToken);
  userId_ = claims.subject;
  expiry_ = claims.expiry;
  refreshExpiry_ = ReadToken(tokens_.refreshToken).expiry;
}

bool ServerSession::IsExpired() const { return HasExpired(WallClock::Now()); }

bool ServerSession::IsRefreshExpired() const { return WallClock::Now() >= refreshExpiry_; }
