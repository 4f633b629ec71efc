// The stand-in for the game server, the live-ops service and the content host. It knows nothing of how requests reach
// it: the game calls it in-process, and spa-server puts an HttpListener in front. It runs on one thread.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>

#include "local_server/server_content.h"
#include "platform/connection/wire.h"

namespace local_server {

struct Socket;

// What callers have to show. An empty key lets nobody in.
struct ServerKeys {
  std::string server;
  std::string liveOps;
  std::string http;
  std::string consoleLogin;  // "user:password"
};

struct ServerOptions {
  // A server that keeps its state in `dataFolder`, with the built content, the keys of the settings and the wall clock.
  static ServerOptions Standard(const std::filesystem::path& dataFolder);

  std::filesystem::path databaseFile;  // empty: nothing outlives the server
  std::filesystem::path hostedFolder;  // the content host's web root
  ServerContent content;
  ServerKeys keys;
  std::function<int64_t()> unixMilliseconds;
};

class LocalServer {
 public:
  explicit LocalServer(ServerOptions options);
  ~LocalServer();

  // Every failure becomes an error status.
  wire::Response Handle(const wire::Request& request);

  std::vector<std::string> CallNames() const;

  // The server's end of a socket. It disconnects when it goes, which must be before the server does.
  using SocketHandle = std::shared_ptr<Socket>;
  // Null when the request has no valid session. `send` and `hangUp` must not call back into the server.
  SocketHandle Connect(const wire::Request& request, std::function<void(std::string)> send,
                       std::function<void()> hangUp);
  void Receive(Socket& socket, const std::string& text);

 private:
  struct Services;

  // Names the caller in `playerId` as soon as they are known, so that a refusal after that names them.
  std::string Route(const wire::Request& request, std::string& playerId);
  std::string Get(const wire::Request& request);
  // `playerId` is read once the work has ended, so the work may name the caller itself.
  wire::Response Attempt(const std::string& call, const std::string& playerId,
                         const std::function<std::string()>& work);
  void Disconnect(Socket& socket);

  std::filesystem::path hostedFolder_;
  ServerKeys keys_;
  std::unique_ptr<Services> services_;
};

}  // namespace local_server
