// The HTTP side of the game server, or of the live-ops service: signing in, and the calls of calls.h.
//
//   auto session = co_await client->SignIn(api::AuthenticateDevice{.id = authId});
//   api::FriendList list = co_await client->Send(session, api::ListFriends{.limit = 30});
//
// Every operation throws ApiError when the server refuses and ConnectionError when no answer comes.
#pragma once

#include "engine/core/object.h"
#include "platform/connection/calls.h"
#include "platform/connection/reply.h"
#include "platform/connection/server_session.h"
#include "platform/connection/transport.h"

class ServerSocket;

// Applies when no answer comes or the server itself fails. The delay doubles with each retry.
struct RetryPolicy {
  int baseDelayMs = 0;
  int maxRetries = 0;
};

class ServerClient : public Object {
 public:
  // `key` is the game server's socket key or the live-ops service's API key.
  ServerClient(std::string_view scheme, std::string_view host, int port, std::string key,
               std::shared_ptr<Transport> transport = Transport::Current());

  // Takes an api::AuthenticateDevice or an api::AuthenticateIdentity.
  template <class Call>
  Task<ServerSessionPtr> SignIn(const Call& call) {
    return StartSession(Call::kName, ToJson(call));
  }
  // Renews the session in place and returns it.
  Task<ServerSessionPtr> Refresh(ServerSessionPtr session);
  Task<> Logout(ServerSessionPtr session);

  // Renews a session that has run out on the way. Without a session it throws ConnectionError.
  template <class Call>
  Task<typename Call::Reply> Send(ServerSessionPtr session, const Call& call) {
    return wire::ReadReply<typename Call::Reply>(PostAs(std::move(session), Call::kName, ToJson(call)));
  }

  // A procedure called with the HTTP key instead of a session. Returns the answer's text.
  Task<std::string> Rpc(std::string httpKey, std::string id, std::string payload);
  // A procedure of the developers' console, called with its login ("user:password").
  Task<std::string> ConsoleRpc(std::string login, std::string id, std::string payload);

  Ref<ServerSocket> NewSocket() const;

  RetryPolicy retry;
  int timeoutSeconds = 15;

 private:
  Task<ServerSessionPtr> StartSession(std::string name, std::string body);
  Task<std::string> PostAs(ServerSessionPtr session, std::string name, std::string body);
  Task<std::string> Post(std::string name, std::string authorization, std::string body);

  std::string origin_;
  std::string key_;
  std::shared_ptr<Transport> transport_;
};
