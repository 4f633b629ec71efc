#include "local_server/sessions.h"

#include "platform/connection/secrets.h"

namespace local_server {
namespace {

constexpr int64_t kAuthTokenSeconds = 2 * 60 * 60;
constexpr int64_t kRefreshTokenSeconds = 30 * kSecondsPerDay;

// The client reads the expiry and the subject out of a token; see ServerSession.
std::string NewToken(int64_t expiry, const std::string& subject) {
  return fmt::format("{}.{}.{}", expiry, subject, NewSecret());
}

}  // namespace

Sessions::Sessions(Context& context) : context_(context) {
  // A session's id is the digest of its refresh token.
  context.db.RunScript(R"(
    CREATE TABLE IF NOT EXISTS sessions (id TEXT PRIMARY KEY, service INTEGER, subject TEXT, expiry INTEGER);
    CREATE TABLE IF NOT EXISTS auth_tokens (
      digest TEXT PRIMARY KEY, session_id TEXT REFERENCES sessions ON DELETE CASCADE, expiry INTEGER);
  )");
  context.router.Add(this, &Sessions::Refresh, Access::EitherKey);
  context.router.Add(this, &Sessions::Logout, Access::EitherKey);
}

api::SessionTokens Sessions::Start(Service service, const std::string& subject) {
  context_.db.Run("DELETE FROM sessions WHERE expiry <= ?", {context_.Now()});
  const int64_t expiry = context_.Now() + kRefreshTokenSeconds;
  const std::string refreshToken = NewToken(expiry, subject);
  const Session session{Digest(refreshToken), subject};
  context_.db.Run("INSERT INTO sessions VALUES (?, ?, ?, ?)", {session.id, service, subject, expiry});
  return {IssueAuthToken(session), refreshToken};
}

Sessions::Session Sessions::Authorize(Service service, std::string_view authorization) {
  const std::string scheme = wire::Bearer("");
  Require(authorization.starts_with(scheme), HttpStatus::kUnauthorized, "The call needs a session");
  const auto row = context_.db.QueryOne(
      "SELECT id, subject, auth_tokens.expiry FROM auth_tokens JOIN sessions ON id = session_id "
      "WHERE digest = ? AND service = ?",
      {Digest(authorization.substr(scheme.size())), service});
  Require(row.has_value(), HttpStatus::kUnauthorized, "The session is unknown");
  if (row->Int(2) <= context_.Now()) throw ExpiredToken();
  return {row->Text(0), row->Text(1)};
}

bool Sessions::Exists(const std::string& sessionId) {
  return context_.db.QueryOne("SELECT 1 FROM sessions WHERE id = ?", {sessionId}).has_value();
}

void Sessions::EndAllOf(const std::string& subject) {
  context_.db.Run("DELETE FROM sessions WHERE subject = ?", {subject});
}

// The refresh token stays the same, so that a reply lost on its way does not cost the player the session.
api::SessionTokens Sessions::Refresh(const Caller&, const api::RefreshSession& call) {
  const auto row = context_.db.QueryOne("SELECT id, subject FROM sessions WHERE id = ? AND expiry > ?",
                                        {Digest(call.refreshToken), context_.Now()});
  Require(row.has_value(), HttpStatus::kUnauthorized, "The refresh token is unknown or has expired");
  return {IssueAuthToken({row->Text(0), row->Text(1)}), call.refreshToken};
}

void Sessions::Logout(const Caller&, const api::Logout& call) {
  context_.db.Run("DELETE FROM sessions WHERE id = ?", {Digest(call.refreshToken)});
}

// A token that has run out is kept as long as a session may last, so that its bearer is told it has expired, which a
// game meets every few hours, rather than that it is unknown, which is worth noting.
std::string Sessions::IssueAuthToken(const Session& session) {
  context_.db.Run("DELETE FROM auth_tokens WHERE expiry <= ?", {context_.Now() - kRefreshTokenSeconds});
  const int64_t expiry = context_.Now() + kAuthTokenSeconds;
  std::string token = NewToken(expiry, session.subject);
  context_.db.Run("INSERT INTO auth_tokens VALUES (?, ?, ?)", {Digest(token), session.id, expiry});
  return token;
}

}  // namespace local_server
