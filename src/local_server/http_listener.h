// Serves a LocalServer over HTTP and WebSocket, on the loopback interface only.
#pragma once

#include <cstdint>
#include <memory>

#include "local_server/local_server.h"

namespace local_server {

class HttpListener {
 public:
  // Port 0 takes any free one. Throws when the port is in use.
  HttpListener(LocalServer& server, uint16_t port);
  ~HttpListener();

  uint16_t Port() const;

  // Serves until the process is asked to end.
  void Run();
  // Serves what is waiting, and returns.
  void Poll();

 private:
  struct Acceptor;
  std::unique_ptr<Acceptor> acceptor_;
};

}  // namespace local_server
