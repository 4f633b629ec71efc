/*
 * Sends named calls to one origin over HTTP. They all end in Post, which retries and turns a
 * refusal into ApiError. Calls made with a session go through PostAs, which can renew the session
 * once and repeat the call, while signing in and out uses the client's own key.
 */
#include "platform/connection/server_client.h"

#include "platform/connection/server_socket.h"
#include "platform/web/url.h"

namespace {

void RequireSession(const ServerSessionPtr& session) {
  if (!session) throw ConnectionError("Not signed in");
}

}  // namespace

// The host is cut at its first slash before the port is added: "games/" with port 80 becomes
// "games:80".
ServerClient::ServerClient(std::string_view scheme, std::string_view host, int port, std::string key,
                           std::shared_ptr<Transport> transport)
    // Live-ops hosts are configured with a trailing slash.
    : origin_(fmt::format("{}://{}:{}", scheme, host.substr(0, host.find('/')), port)),
      key_(std::move(key)),
      transport_(std::move(transport)) {}

Task<ServerSessionPtr> ServerClient::StartSession(std::string name, std::string body) {
  co_return std::make_shared<ServerSession>(
      co_await wire::ReadReply<api::SessionTokens>(Post(name, wire::Basic(key_), body)));
}

// Assigns into the shared object, so everyone who holds the pointer gets the new tokens. If the
// sign-in throws, the old ones stay.
Task<ServerSessionPtr> ServerClient::Refresh(ServerSessionPtr session) {
  RequireSession(session);
  *session = *co_await SignIn(api::RefreshSession{session->RefreshToken()});
  co_return session;
}

Task<> ServerClient::Logout(ServerSessionPtr session) {
  RequireSession(session);
  co_await Post(api::Logout::kName, wire::Basic(key_), ToJson(api::Logout{session->RefreshToken()}));
}

Task<std::string> ServerClient::Rpc(std::string httpKey, std::string id, std::string payload) {
  return Post(fmt::format("{}{}?http_key={}&unwrap=true", wire::kProcedurePrefix, id, Url::Escape(httpKey)), "",
              std::move(payload));
}

Task<std::string> ServerClient::ConsoleRpc(std::string login, std::string id, std::string payload) {
  return Post(fmt::format("{}{}", wire::kProcedurePrefix, id), wire::Basic(login), std::move(payload));
}

// The socket gets the timeout as it is now, and a later change here doesn't reach it.
Ref<ServerSocket> ServerClient::NewSocket() const { return New<ServerSocket>(transport_, origin_, timeoutSeconds); }

// The server decides whether a token has run out, since the device's clock may be wrong.
Task<std::string> ServerClient::PostAs(ServerSessionPtr session, std::string name, std::string body) {
  RequireSession(session);
  try {
    co_return co_await Post(name, wire::Bearer(session->AuthToken()), body);
  } catch (const ApiError& error) {
    // Only kUnauthorized leads on to the renewal. That stands below the handler, since co_await is
    // not allowed inside a catch.
    if (error.status != HttpStatus::kUnauthorized) throw;
  }
  co_await Refresh(session);
  // Reads the token again, because Refresh has replaced it. A second refusal goes to the caller.
  co_return co_await Post(name, wire::Bearer(session->AuthToken()), body);
}

Task<std::string> ServerClient::Post(std::string name, std::string authorization, std::string body) {
  const wire::Request request{.target = std::string(wire::kCallPath) + name,
                              .authorization = std::move(authorization),
                              .body = std::move(body)};
  for (int retries = 0;; ++retries) {
    const bool lastTry = retries >= retry.maxRetries;
    try {
      const wire::Response response = co_await transport_->Send(origin_, request, timeoutSeconds);
      if (response.status == HttpStatus::kOk) co_return response.body;
      // A status below kServerError is final at once, and a server failure is thrown only on the
      // last try. With maxRetries 2 there are up to three tries.
      if (lastTry || response.status < HttpStatus::kServerError) throw ApiError(response.status, response.body);
    } catch (const ConnectionError&) {
      if (lastTry) throw;
    }
    // With baseDelayMs 200 the waits are 0.2, 0.4 and 0.8 seconds.
    co_await RealDelay((retry.baseDelayMs << retries) / 1000.0f);
  }
}
